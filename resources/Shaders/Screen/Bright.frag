// Keeps only what is brighter than a threshold.

uniform float _Threshold;

void main() {
    fragColor = vec4(max(textureLod(_MainTex, vUv, 0.0).rgb - _Threshold, 0.0), 1.0);
}
