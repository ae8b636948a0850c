// Cuts a sprite away from the top down, and drains the colour of what is left.

per_sprite float _ClipAmount = 0;
per_sprite float _BwAmount = 0;  // 0 full colour, 1 grey.

void main() {
    vec4 color = picture() * vColor;
    vec3 shown = mix(color.rgb, vec3(luminance(color.rgb)), _BwAmount);
    fragColor = vec4(shown, color.a * within(vLocal.y - (1.0 - _ClipAmount) * 1.02 + 0.01));
}
