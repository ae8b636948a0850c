// A three-colour sky with a glow round the sun. The sprite's alpha sets how much colour it has: 0.5 none, 1 all.
#include "Grey"
#include "Wipe"

uniform vec4 _ColorTop;
uniform vec4 _ColorMid;
uniform vec4 _ColorBot;
uniform float _Middle = 0.4;
uniform float _IsRecolourable = 0;
uniform vec2 _SunPosition = vec2(0.78, 0.88);
uniform float _SunRadius = 0.44;  // In screen heights.
uniform vec4 _SunColor = vec4(1, 1, 1, 0.8);

void main() {
    float height = vLocal.y - _Middle;
    float away = height / (height > 0.0 ? 1.0 - _Middle : -_Middle);
    // Eased, or the eye would see a line where the two halves meet.
    vec3 color = mix(_ColorMid.rgb, height > 0.0 ? _ColorTop.rgb : _ColorBot.rgb, away * away * 1.15 / (away + 0.15));
    vec2 fromSun = (vLocal - _SunPosition) * vec2(_TargetSize.x / _TargetSize.y, 1.0) / _SunRadius;
    float glow = saturate(1.0 - dot(fromSun, fromSun));
    color += (1.0 - color) * _SunColor.rgb * (glow * glow * glow * glow * _SunColor.a);

    float amount = saturate(vColor.a * 2.0 - 1.0);
    float above = aboveFront() * 7.0;
    float wiped = saturate(0.5 - above) * max(amount, 0.6);
    fragColor = vec4(mix(grey(color), color, _IsRecolourable > 0.0 ? wiped : amount), 1.0);
}
