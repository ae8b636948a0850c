/// The counter of a world's stars, with its crystal.
#pragma once

#include "engine/tween/Tween.h"
#include "levelselect/OnePerScene.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ProgressCanvasScript : public OnePerScene<ProgressCanvasScript> {
public:
    static void Describe(Fields<ProgressCanvasScript>& fields);

    void FadeInProgress() { FadeTo(1.f); }
    void FadeOutProgress() { FadeTo(0.f); }
    /// Jumps the running fades to their ends.
    void ClearTweens();
    void SetProgressText(const std::string& text);
    void ShowStarsOfWorld(int world);
    Image* CrystalImage() const { return _crystalImage; }

private:
    void OnCreate() override { ClaimInstance(); }
    void OnStart() override;
    void FadeTo(float alpha);

    Ref<Text> _progressText;
    Ref<Image> _crystalImage;
    Tween _progressTextFade, _crystalFade;
};

}  // namespace game
