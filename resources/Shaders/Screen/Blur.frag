// One direction of a Gaussian blur: five weights from three filtered reads.

uniform vec2 _Step;  // In texture coordinates.

void main() {
    fragColor = textureLod(_MainTex, vUv, 0.0) * 0.375 +
                (textureLod(_MainTex, vUv + _Step * 1.2, 0.0) + textureLod(_MainTex, vUv - _Step * 1.2, 0.0)) * 0.3125;
}
