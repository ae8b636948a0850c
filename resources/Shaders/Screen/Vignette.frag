// Darkens the corners and pulls the colours apart, as a cheap lens does.

uniform float _Intensity;
uniform float _Chromatic;  // Grows towards the edges.
uniform float _Axial;      // The same everywhere.
uniform float _LuminanceDependency;
uniform float _Blur;
uniform float _BlurSpread;

vec3 softened() {
    vec2 reach = vec2(0.001, -0.001) * _BlurSpread;
    return (textureLod(_MainTex, vUv + reach.xx, 0.0) + textureLod(_MainTex, vUv + reach.xy, 0.0) +
            textureLod(_MainTex, vUv + reach.yx, 0.0) + textureLod(_MainTex, vUv + reach.yy, 0.0)).rgb * 0.25;
}

void main() {
    vec2 offset = vUv - 0.5;
    float edge = dot(offset, offset) * 2.0;
    vec2 shift = (offset * edge * _Chromatic + vec2(_Axial, 0.0) * 0.25) * 0.004;
    vec4 color = textureLod(_MainTex, vUv, 0.0);
    shift *= mix(1.0, dot(color.rgb, vec3(0.3, 0.59, 0.11)), _LuminanceDependency);
    color.g = textureLod(_MainTex, vUv - shift, 0.0).g;
    if (_Blur > 0.0) color.rgb = mix(color.rgb, softened(), saturate(edge * _Blur));
    fragColor = vec4(color.rgb * saturate(1.0 - edge * _Intensity), color.a);
}
