/// A crystal that empties as the path being drawn nears the level's limit.
#pragma once

#include "engine/tween/Tween.h"
#include "ui/canvas/CanvasBase.h"

namespace engine {
class Image;
}

namespace game {

class EfficiencyCanvasScript : public Component {
public:
    static void Describe(Fields<EfficiencyCanvasScript>& fields);

    void Show() { FadeTo(1.f); }
    void Hide() { FadeTo(0.f); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void FadeTo(float alpha);

    Ref<Image> _crystalFillImage, _crystalOutlineImage;
    float _maxBlancAmount = 1.f;
    bool _isWarningOn = false;
    Sequence _fadeSequence;
    Tween _warningColourTween;
};

}  // namespace game
