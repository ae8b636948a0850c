// Repeatable randomness, without textures or trigonometry.

float hash(vec2 point) {
    vec3 p = fract(point.xyx * vec3(0.1377, 0.1163, 0.0971));
    p += dot(p, p.yzx + 27.19);
    return fract((p.x + p.y) * p.z);
}

// Smooth, from 0 to 1, with about one bump to a unit.
float noise(vec2 point) {
    vec2 cell = floor(point);
    vec2 f = smoothstep(0.0, 1.0, point - cell);
    return mix(mix(hash(cell), hash(cell + vec2(1, 0)), f.x), mix(hash(cell + vec2(0, 1)), hash(cell + 1.0), f.x), f.y);
}
