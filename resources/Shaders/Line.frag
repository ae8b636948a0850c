// A plain line or trail with smooth edges.

// How much of the way from each edge to the middle is faded.
per_sprite float _Softness = 0;

void main() {
    float across = abs(vLocal.y * 2.0 - 1.0);
    float edge = saturate((1.0 - across) / max(2.0 * fwidth(vLocal.y), _Softness + 1e-5));
    fragColor = vec4(vColor.rgb, vColor.a * edge);
}
