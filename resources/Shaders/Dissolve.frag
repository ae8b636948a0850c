// Eats a sprite away in patches, with a glowing edge.
#include "Noise"

per_sprite float _SliceAmount = 0;  // 0 whole, 1 gone.

void main() {
    vec4 color = picture() * vColor;
    float left = noise(vLocal * 9.0) - (_SliceAmount * 1.15 - 0.13);
    fragColor = vec4(mix(vec3(1.0, 0.85, 0.45), color.rgb, saturate(left * 8.0)), color.a * within(-left));
}
