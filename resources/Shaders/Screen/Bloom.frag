// Screens a blurred glow over the picture.

uniform sampler2D _Glow;
uniform float _Intensity;

void main() {
    vec4 color = textureLod(_MainTex, vUv, 0.0);
    fragColor = vec4(color.rgb + textureLod(_Glow, vUv, 0.0).rgb * _Intensity * (1.0 - color.rgb), color.a);
}
