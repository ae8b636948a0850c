#version 300 es
// The one vertex shader. Positions arrive in world units, already transformed.

uniform mat3x2 _WorldToClip;

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 uvRect;
layout(location = 4) in vec4 perSprite;

out vec2 vUv;
out vec2 vLocal;
out vec2 vWorld;
out vec2 vScreen;
out vec4 vColor;
flat out vec4 vUvRect;
flat out vec4 vPerSprite;

void main() {
    vec2 clip = _WorldToClip * vec3(position, 1.0);
    gl_Position = vec4(clip, 0.0, 1.0);
    vUv = uv;
    vLocal = (uv - uvRect.xy) / (uvRect.zw - uvRect.xy);
    vWorld = position;
    vScreen = clip * 0.5 + 0.5;
    vColor = color;
    vUvRect = uvRect;
    vPerSprite = perSprite;
}
