// A backdrop that takes on the colours of the scene, from a picture of it only two pixels across.

uniform sampler2D _AvgTexture;

void main() {
    fragColor = vec4(textureLod(_AvgTexture, vLocal * 0.5 + 0.25, 0.0).rgb, 1.0) * vColor;
}
