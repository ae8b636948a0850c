// Four colours from top to bottom, in place of the sprite's own.

uniform vec4 _Color1;
uniform vec4 _Color2;
uniform vec4 _Color3;
uniform vec4 _Color4;
uniform float _OffsetY = 0;

void main() {
    float t = (1.0 - vLocal.y + _OffsetY) * 3.0;
    fragColor = mix(mix(mix(_Color1, _Color2, saturate(t)), _Color3, saturate(t - 1.0)), _Color4, saturate(t - 2.0));
    fragColor *= vColor;
}
