// A line of rounded dashes, `_Dashes` to each repeat of the texture coordinate, over an optional band.

uniform float _Dashes = 1;
uniform float _DashLength = 0.6;  // Of its share of the line, with its round ends. Short enough, and the dashes are dots.
uniform float _DashWidth = 1;     // Of the line's width.
uniform float _Pointed = 0;       // 1 turns the dashes into chevrons that point along the line.
uniform vec4 _DashColor = vec4(1, 1, 1, 1);
uniform vec4 _BandColor = vec4(1, 1, 1, 0);

void main() {
    float u = vLocal.x * _Dashes;
    // In pixels, so that the ends stay round whatever the width and the repeat.
    vec2 pixels = 1.0 / max(vec2(length(vec2(dFdx(u), dFdy(u))),
                                 length(vec2(dFdx(vLocal.y), dFdy(vLocal.y)))), 1e-4);
    float across = abs(vLocal.y - 0.5) * pixels.y;
    float along = abs(fract(u + _Pointed * across / pixels.x) - 0.5) * pixels.x;
    float radius = 0.5 * _DashWidth * pixels.y;
    float halfLength = 0.5 * _DashLength * pixels.x;
    float rounded = length(vec2(max(along - max(halfLength - radius, 0.0), 0.0), across)) - radius;
    float pointed = max(along - halfLength, across - radius);

    float dash = saturate(0.25 - mix(rounded, pointed, _Pointed)) * _DashColor.a;
    float band = saturate(0.5 * pixels.y - across) * _BandColor.a;
    float alpha = dash + band * (1.0 - dash);
    fragColor = vec4(mix(_BandColor.rgb, _DashColor.rgb, dash / max(alpha, 1e-4)), alpha) * vColor;
}
