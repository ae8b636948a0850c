// Frost that creeps in over the picture from its edges.
#include "Ice"

uniform float _Amount;
uniform float _EdgeSharpness;
uniform float _SeeThrough;
uniform float _Distortion;

void main() {
    vec2 frost = ice(vUv, _Amount, _EdgeSharpness);
    vec4 color = textureLod(_MainTex, vUv + (frost.y - 0.5) * frost.x * _Distortion * 0.1, 0.0);
    fragColor = vec4(mix(color.rgb, iceColor(frost.y), frost.x * (1.0 - _SeeThrough)), color.a);
}
