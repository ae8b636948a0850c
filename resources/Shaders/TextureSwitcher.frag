// A weighted blend of four sprites.

uniform sampler2D _Tex1;
uniform sampler2D _Tex2;
uniform sampler2D _Tex3;
uniform sampler2D _Tex4;
uniform vec4 _Tex1Rect;
uniform vec4 _Tex2Rect;
uniform vec4 _Tex3Rect;
uniform vec4 _Tex4Rect;
uniform float _T1Alpha = 1;
uniform float _T2Alpha = 0;
uniform float _T3Alpha = 0;
uniform float _T4Alpha = 0;

// Premultiplied.
vec4 layer(sampler2D page, vec4 rect, float weight) {
    if (weight <= 0.0) return vec4(0.0);
    vec4 color = texture(page, mix(rect.xy, rect.zw, vLocal));
    return vec4(color.rgb, 1.0) * color.a * weight;
}

void main() {
    vec4 sum = layer(_Tex1, _Tex1Rect, _T1Alpha) + layer(_Tex2, _Tex2Rect, _T2Alpha) +
               layer(_Tex3, _Tex3Rect, _T3Alpha) + layer(_Tex4, _Tex4Rect, _T4Alpha);
    fragColor = vec4(sum.rgb / max(sum.a, 1e-4), saturate(sum.a)) * vColor;
}
