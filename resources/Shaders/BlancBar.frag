// A bar from left to right: what the drawn paths will leave, what they will use up, and the empty rest.

uniform float _MainThreshold = 1;
uniform float _SecThreshold = 1;

void main() {
    vec4 color = picture() * vColor;
    float filled = within(vLocal.x - _MainThreshold);
    float kept = filled * within(vLocal.x - _SecThreshold);
    fragColor = vec4(color.rgb, color.a * (0.2 + 0.3 * filled + 0.5 * kept));
}
