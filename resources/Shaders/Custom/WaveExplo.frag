// A ring of distortion that spreads over the picture from a point.

uniform float _CenterX;
uniform float _CenterY;
uniform float _Radius;  // In screen heights.

void main() {
    vec2 aspect = vec2(_TargetSize.x / _TargetSize.y, 1.0);
    vec2 offset = (vUv - vec2(_CenterX, _CenterY)) * aspect;
    float distance = length(offset) + 1e-4;
    float across = clamp((distance - _Radius) / (0.06 + _Radius * 0.2), -1.0, 1.0);
    float swell = (1.0 - across * across) * saturate(_Radius * 20.0);
    vec4 color = textureLod(_MainTex, vUv + offset / distance / aspect * across * swell * 0.06, 0.0);
    fragColor = vec4(mix(color.rgb, vec3(0.45, 0.3, 0.75), swell * swell * 0.2), color.a);
}
