// Frost made of triangular facets.
#include "Noise"

// x: how thickly this point of the screen is covered, 0 to 1. y: its facet's shade.
vec2 ice(vec2 screen, float amount, float sharpness) {
    vec2 scale = _TargetSize / min(_TargetSize.x, _TargetSize.y);
    vec2 p = screen * scale * 20.0;
    vec2 skewed = vec2(p.x - p.y * 0.57735, p.y * 1.1547);
    vec2 cell = floor(skewed);
    float shade = hash(cell + step(1.0, skewed.x - cell.x + skewed.y - cell.y) * 37.0);
    vec2 fromEdges = 1.0 - min(min(screen, 1.0 - screen) * scale * 6.0, 1.0);
    return vec2(saturate((length(fromEdges) - 1.0 + amount * (0.45 + shade * 0.45)) * sharpness), shade);
}

vec3 iceColor(float shade) { return mix(vec3(0.68, 0.87, 1.0), vec3(1.0), shade); }
