// Slides a sprite's picture round within its own frame.

per_sprite float _TextureOffsetX = 0;
per_sprite float _TextureOffsetY = 0;

void main() {
    vec2 local = fract(vLocal + vec2(_TextureOffsetX, _TextureOffsetY));
    // The jump in `local` at the seam must not be taken for shrinking.
    fragColor = textureGrad(_MainTex, mix(vUvRect.xy, vUvRect.zw, local), dFdx(vUv), dFdy(vUv)) * vColor;
}
