// Puts one sprite out of focus.

per_sprite float _Amount = 0;  // The blur's radius, in half hundredths of the sprite.

void main() {
    const int TAPS = 10;
    const float GOLDEN_ANGLE = 2.39996;
    vec4 sum = vec4(0.0);
    for (int i = 0; i < TAPS; ++i) {
        float angle = float(i) * GOLDEN_ANGLE;
        vec2 offset = vec2(cos(angle), sin(angle)) * sqrt((float(i) + 0.5) / float(TAPS));
        vec4 tap = pictureAt(vLocal + offset * _Amount * 0.005);
        sum += vec4(tap.rgb * tap.a, tap.a);
    }
    fragColor = vec4(sum.rgb / max(sum.a, 1e-4), sum.a / float(TAPS)) * vColor;
}
