// Winds a sprite round its centre and swallows it.

per_sprite float _Distortion = 0;  // -1 to 1: which way it is wound, and how tightly.
per_sprite float _Hole = 0;        // 0 leaves it whole, 1 leaves nothing.
per_sprite float _Speed = 0;       // Radians a second.

void main() {
    vec2 offset = (vLocal - 0.5) / max(1.0 - _Hole, 1e-3);
    float angle = (_Distortion * 9.0 + _Hole * 6.0) * saturate(1.0 - length(offset) * 1.6) + _Time * _Speed;
    offset = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * offset;
    vec4 color = pictureAt(offset + 0.5) * vColor;
    fragColor = vec4(mix(color.rgb, vec3(0.55, 0.35, 0.95), abs(_Distortion) * 0.45), color.a);
}
