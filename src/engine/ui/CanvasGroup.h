/// Fades, or switches off, all the widgets on and below its object together.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    /// What all the groups on and above `object` come to.
    static float AlphaOf(const Object* object);
    static bool AllowsInteraction(const Object* object);

    float GetAlpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    bool Interactable = true;
    bool BlocksRaycasts = true;  ///< When false the pointer passes through to what lies behind.

private:
    float _alpha = 1.f;
};

}  // namespace engine
