// Scenery: grey above the front and in colour below it, with a line of light between.
#include "Grey"
#include "Wipe"

void main() {
    vec4 color = picture() * vColor;
    float above = aboveFront() / _BorderRadius;
    vec3 shown = mix(color.rgb, grey(color.rgb), saturate(above * 0.5 + 0.5));
    fragColor = vec4(shown + saturate(1.0 - abs(above)) * vec3(0.4, 0.37, 0.25), color.a);
}
