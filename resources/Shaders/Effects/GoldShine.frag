// Gilds a sprite and sweeps a glint across it every few seconds.

per_sprite float _Alpha = 1;
per_sprite float _Gilding = 1;

void main() {
    vec4 color = picture() * vColor;
    vec3 gold = mix(vec3(0.80, 0.47, 0.10), vec3(1.0, 0.93, 0.52), smoothstep(0.25, 0.9, luminance(color.rgb)));
    float sweep = fract(_Time * 0.35) * 5.0 - 0.6;
    float glint = smoothstep(0.22, 0.0, abs(vLocal.x + (1.0 - vLocal.y) * 0.6 - sweep));
    fragColor = vec4(mix(color.rgb, mix(color.rgb, gold, _Gilding) + glint * 0.4, _Alpha), color.a);
}
