// Makes a sprite waver as if under water.

per_sprite float _Strength = 0;

void main() {
    vec2 ripple = sin(vLocal.yx * vec2(17.0, 13.0) + _Time * vec2(3.1, 2.3));
    fragColor = pictureAt(vLocal + ripple * _Strength) * vColor;
}
