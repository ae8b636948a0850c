// A glow along the edges of the screen. Needs no picture.

uniform float _Width = 0.16;  // Of the screen's shorter side.

void main() {
    vec2 fromEdges = min(vScreen, 1.0 - vScreen) * _TargetSize / (min(_TargetSize.x, _TargetSize.y) * _Width);
    float glow = saturate(length(max(1.0 - fromEdges, 0.0)));
    fragColor = vec4(vColor.rgb, vColor.a * glow * glow * 0.8);
}
