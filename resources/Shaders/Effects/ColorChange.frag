// Scales a sprite's saturation and brightness.

per_sprite float _Saturation = 1;
per_sprite float _Brightness = 1;

void main() {
    vec4 color = picture() * vColor;
    fragColor = vec4(mix(vec3(luminance(color.rgb)), color.rgb, _Saturation) * _Brightness, color.a);
}
