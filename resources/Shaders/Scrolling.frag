// Slides a sprite's picture round within its own frame.

per_sprite float _TextureOffsetX = 0;
per_sprite float _TextureOffsetY = 0;

void main() {
    vec2 local = fract(vLocal + vec2(_TextureOffsetX, _TextureOffsetY));
    fragColor = pictureAt(local) * vColor;
}
