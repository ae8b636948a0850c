// A level's ground: grey, except where the colour camera sees paint, or once the flood has passed.
#include "Grey"

uniform sampler2D _ColourableTex;  // Premultiplied: alpha is how thickly paint lies, the rest is whose it is.
uniform vec4 _ColourableArea;      // Its bottom left corner in the world, and one over its size.
uniform float _HasPaint = 0;       // 0 while no camera fills that texture.
uniform float _Flooded = 0;        // The height up to which the ground is in colour without any paint, 0 to 1.
uniform float _UsePartialColour = 0;
uniform float _HasTwoEndpoints = 0;
uniform float _FlipX = 0;
uniform float _UseDark = 0;
uniform float _UseLight = 0;
uniform float _DominantGreenIsBlue = 0;
uniform float _DominantRedIsBlue = 0;
uniform float _DominantGreenIsRed = 0;

// A level with a checkpoint gains this much of its colour on the first walk, and the rest on the second.
const float FIRST_WALK = 0.62;
// Paint shows where it lies thicker than this, so that drops run together.
const float SHORE = 0.4;

vec3 swapHues(vec3 color) {
    color = _DominantGreenIsBlue > 0.0 && color.g > max(color.r, color.b) ? color.rbg : color;
    color = _DominantRedIsBlue > 0.0 && color.r > max(color.g, color.b) ? color.bgr : color;
    return _DominantGreenIsRed > 0.0 && color.g > max(color.r, color.b) ? color.grb : color;
}

void main() {
    vec4 color = picture() * vColor;
    color.rgb = swapHues(color.rgb);

    vec2 place = (vWorld - _ColourableArea.xy) * _ColourableArea.zw;
    vec4 paint = textureLod(_ColourableTex, vec2(mix(place.x, 1.0 - place.x, _FlipX), place.y), 0.0) * _HasPaint;
    float depth = max((paint.a - SHORE) * 3.6, (_Flooded * 1.4 - 0.2 - vLocal.y) * 10.0);

    float least = _HasTwoEndpoints * (1.0 - _UsePartialColour) * FIRST_WALK;
    float most = 1.0 - _HasTwoEndpoints * _UsePartialColour * (1.0 - FIRST_WALK);
    vec3 drained = grey(color.rgb) + (_UseLight - _UseDark) * 0.08;
    vec3 shown = mix(drained, color.rgb, mix(least, most, smoothstep(-1.0, 1.0, depth)));

    float shore = saturate(1.0 - abs(depth + 0.15));
    vec3 light = mix(vec3(1.0, 0.97, 0.8), paint.rgb / max(paint.a, 0.01), 0.3);
    fragColor = vec4(shown + (1.0 - shown) * light * shore * shore * 0.4, color.a);
}
