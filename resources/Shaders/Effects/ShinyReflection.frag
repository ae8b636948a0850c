// A glossy reflection: a soft, slanted band of light across the sprite, only where the sprite is.

per_sprite float _Location = 0.5;  // Where the band crosses the sprite's middle: 0 at its left edge, 1 at its right.
per_sprite float _Width = 0.25;    // Sprite widths.
per_sprite float _Gloss = 0.6;     // 1 turns the middle of the band white.

// The band leans back by half a width over the sprite's height.
const float SLANT = 0.5;

void main() {
    vec4 color = picture() * vColor;
    float across = vLocal.x + (vLocal.y - 0.5) * SLANT - _Location;
    float band = smoothstep(_Width * 0.5, 0.0, abs(across));
    fragColor = vec4(mix(color.rgb, vec3(1.0), band * _Gloss), color.a);
}
