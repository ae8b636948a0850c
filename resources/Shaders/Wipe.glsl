// The rippling front at which colour rises through a grey picture.

per_sprite float _YOffset = -0.3;  // The front's height: 0 at the bottom of the picture, 1 at its top.
per_sprite float _TimeOffset = 0;  // Moves the ripples along.
uniform float _YScale = 0.06;      // The ripples' height...
uniform float _XScale = 7;         // ...and how many radians of them span the picture.
uniform float _BorderRadius = 0.05;

// How far this pixel lies above the front.
float aboveFront() {
    float phase = abs(fract((vLocal.x * _XScale + _TimeOffset * 6.0) / (2.0 * PI)) * 2.0 - 1.0);
    return vLocal.y - _YOffset - (phase * phase * (6.0 - 4.0 * phase) - 1.0) * _YScale;
}
