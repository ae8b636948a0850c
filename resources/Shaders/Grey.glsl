// The world without its colour: a little lifted, like ash, so that even night levels stay readable.

vec3 grey(vec3 color) { return vec3(0.13 + 0.84 * luminance(color)); }
