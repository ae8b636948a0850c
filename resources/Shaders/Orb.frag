// A bead of light: a white heart in a tinted halo. Needs no picture.

uniform vec4 _TintColor = vec4(1, 1, 1, 1);

void main() {
    float inward = saturate(1.0 - length(vLocal * 2.0 - 1.0));
    fragColor = vec4(mix(_TintColor.rgb, vec3(1.0), smoothstep(0.55, 0.8, inward)),
                     _TintColor.a * saturate(inward * inward * 4.0)) * vColor;
}
