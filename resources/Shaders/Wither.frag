// Drains a sprite's colour and makes it waver.

uniform float _Speed = 1;
uniform float _Scale = 18;

void main() {
    vec4 color = pictureAt(vLocal + 0.012 * sin(vLocal.yx * _Scale + _Time * _Speed * 2.0));
    fragColor = vec4(vec3(luminance(color.rgb) * 0.85), color.a) * vColor;
}
