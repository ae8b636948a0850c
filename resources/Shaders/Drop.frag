// A round spot that thins out towards its edge. Needs no picture.

void main() {
    vec2 offset = vLocal * 2.0 - 1.0;
    float thickness = saturate(1.0 - dot(offset, offset));
    fragColor = vec4(vColor.rgb, vColor.a * thickness * thickness);
}
