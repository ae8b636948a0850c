// Drains a sprite's colour.

per_sprite float _EffectAmount = 1;

void main() {
    vec4 color = picture() * vColor;
    fragColor = vec4(mix(color.rgb, vec3(luminance(color.rgb)), _EffectAmount), color.a);
}
