// A ring of ten segments, clockwise from the top. Those with a value above 0 are lit.

uniform float _AvailableSegments[10];
uniform vec4 _Lit = vec4(1, 0.8, 0.24, 1);
uniform vec4 _Unlit = vec4(1, 1, 1, 0.16);

const float SEGMENTS = 10.0;
// In half widths of the sprite.
const float RADIUS = 0.84, HALF_THICKNESS = 0.09, HALF_GAP = 0.03;

void main() {
    vec2 point = vLocal * 2.0 - 1.0;
    float radius = length(point);
    float along = fract(atan(point.x, point.y) / (2.0 * PI)) * SEGMENTS;
    float fromGap = (0.5 - abs(fract(along) - 0.5)) * 2.0 * PI * radius / SEGMENTS;
    vec4 color = _AvailableSegments[min(int(along), 9)] > 0.0 ? _Lit : _Unlit;
    fragColor = color * vColor;
    fragColor.a *= within(max(abs(radius - RADIUS) - HALF_THICKNESS, HALF_GAP - fromGap));
}
