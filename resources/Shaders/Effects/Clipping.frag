// Cuts a sprite away from the top down.

per_sprite float _ClipAmount = 0;

void main() {
    vec4 color = picture() * vColor;
    fragColor = vec4(color.rgb, color.a * within(vLocal.y - (1.0 - _ClipAmount) * 1.02 + 0.01));
}
