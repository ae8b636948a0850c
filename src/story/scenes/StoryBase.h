/// The controller of a story scene: it holds the story's parts, and lets the player pause or hurry it.
#pragma once

#include <functional>

#include "core/Singleton.h"

namespace engine {
class Text;
}

namespace game {

/// A story that an animation drives uses this class as it is. One that a script times derives from it.
class StoryBase : public Singleton<StoryBase> {
public:
    // Seconds.
    static constexpr float FINGER_HELD_THRESHOLD = 1.f;
    static constexpr float DOUBLE_TAP_THRESHOLD = 0.4f;

    static void Describe(Fields<StoryBase>& fields);

    /// Null when there is no part of that name.
    Object* GetStoryPart(std::string_view name) const;
    void SetActiveForAllStoryParts(bool active);
    void SetAlphaRecursiveForAllStoryParts(float alpha);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// Hides every part, and marks the story as played.
    void StoryInit();
    /// Fades the background in, and the text over a second; calls back when the text has stood for two more.
    void StoryTextFadeIn(Object* part, Object* background, Text* text, float bgFadeInDur,
                         std::function<void()> callback);

private:
    /// Counts a press of the pointer, and says whether it was the second of two in quick succession.
    bool IsDoubleTap();
    void SetHurrying(bool held);
    void FitTallScreen() const;

    std::vector<Ref<Object>> StoryParts;
    float _framedSize = 0.f;  ///< The camera's half height, in world units, on a screen of the framed shape.
    float _fingerHeldTime = 0.f;
    std::optional<double> _lastTapTime;
};

}  // namespace game
