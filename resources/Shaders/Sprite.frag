// Texture times colour.

void main() {
    fragColor = picture() * vColor;
}
