// Ice round the edges of the screen, with a glint that passes over its facets. Needs no picture.
#include "Ice"

uniform float _FrostAmount = 0;
uniform vec4 _LightPos = vec4(-3, -2, -2.5, 0);  // Its y takes the glint from the bottom, at -2, to the top, at 8.

void main() {
    vec2 frost = ice(vScreen, _FrostAmount, 2.2);
    float glint = saturate(1.0 - abs(vScreen.y * 7.0 - 0.5 + frost.y - _LightPos.y));
    fragColor = vec4(iceColor(frost.y) + glint * 0.3, frost.x * 0.85 + _FrostAmount * 0.1) * vColor;
}
