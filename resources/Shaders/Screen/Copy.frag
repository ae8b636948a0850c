// A picture as it is.

void main() {
    fragColor = textureLod(_MainTex, vUv, 0.0);
}
