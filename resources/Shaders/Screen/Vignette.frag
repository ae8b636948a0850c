// Darkens the corners and pulls the colours apart, as a cheap lens does.

uniform float _Intensity;
uniform float _Chromatic;  // Grows towards the edges.
uniform float _Axial;      // The same everywhere.

void main() {
    vec2 offset = vUv - 0.5;
    float edge = dot(offset, offset) * 2.0;
    vec2 shift = (offset * edge * _Chromatic + vec2(_Axial, 0.0) * 0.25) * 0.004;
    vec4 color = textureLod(_MainTex, vUv, 0.0);
    color.g = textureLod(_MainTex, vUv - shift, 0.0).g;
    fragColor = vec4(color.rgb * saturate(1.0 - edge * _Intensity), color.a);
}
