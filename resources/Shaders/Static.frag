// The scene torn into sliding bands and drowned in snow.
#include "Noise"

uniform sampler2D _ScreenTex;  // As high as the screen; its width may differ.

void main() {
    float tick = floor(fract(_Time) * 24.0);
    vec2 size = vec2(textureSize(_ScreenTex, 0));
    float aspect = _TargetSize.x / _TargetSize.y;
    float tear = hash(vec2(floor(vScreen.y * 28.0), tick)) - 0.5;
    float slid = fract(vScreen.x + tear * abs(tear) * 0.4);
    vec2 place = vec2((slid - 0.5) * aspect * size.y / size.x + 0.5, vScreen.y);
    float snow = hash(floor(vScreen * vec2(aspect * 90.0, 180.0)) + tick * 31.0);
    float scene = luminance(textureLod(_ScreenTex, place, 0.0).rgb);
    fragColor = vec4(mix(vec3(0.1, 0.07, 0.2), vec3(0.75, 0.7, 0.88), mix(scene, snow, 0.4)), 1.0) * vColor;
}
