// A sheet of paint with a soft, wavy upper edge. Needs no picture.

void main() {
    float belowEdge = 1.0 - vLocal.y - 0.015 * (1.0 + sin(vLocal.x * 50.0 + _Time * 4.0));
    fragColor = vec4(vColor.rgb, vColor.a * saturate(belowEdge * 14.0));
}
