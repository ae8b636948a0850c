#version 300 es
// What every fragment shader starts with. See engine/render/Shader.h for the rest of the rules.
// Many players draw in software, where each texture read over the whole screen costs about a millisecond.
precision highp float;

uniform sampler2D _MainTex;
uniform float _Time;       // Seconds, unscaled.
uniform vec2 _TargetSize;  // Pixels.

in vec2 vUv;           // On the texture. Along a line: x runs with its length, y from edge to edge.
in vec2 vLocal;        // On the sprite, from (0, 0) at its bottom left to (1, 1).
in vec2 vWorld;
in vec2 vScreen;       // From (0, 0) at the view's bottom left to (1, 1).
in vec4 vColor;
flat in vec4 vUvRect;  // The sprite's corners on the texture.
flat in vec4 vPerSprite;

out vec4 fragColor;    // Straight alpha.

const float PI = 3.14159265;

float saturate(float value) { return clamp(value, 0.0, 1.0); }
float luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

vec4 picture() { return texture(_MainTex, vUv); }

// The sprite at another point of its own 0..1 square; clear outside it, where the atlas holds other sprites.
vec4 pictureAt(vec2 local) {
    vec2 inside = clamp(local, 0.0, 1.0);
    vec4 color = texture(_MainTex, mix(vUvRect.xy, vUvRect.zw, inside));
    return vec4(color.rgb, inside == local ? color.a : 0.0);
}

// 1 where `distance` is negative and 0 where it is positive, with an edge one pixel soft.
float within(float distance) { return saturate(0.5 - distance / max(fwidth(distance), 1e-6)); }
