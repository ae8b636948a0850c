/// Small components that fade or tint their sprite by themselves.
#pragma once

#include "engine/tween/Tween.h"
#include "level/objects/IngameInitializable.h"

namespace game {

/// Fades out and in for ever.
class FadeInOut : public Component {
public:
    static void Describe(Fields<FadeInOut>& fields);

    bool shouldRandom = true;  ///< Picks its own size, strength and pace, as one of a crowd.
    float minFadeDur = 1.f, maxFadeDur = 2.f;
    float fadeToAlpha = 0.f;  ///< This and `duration` are for one that is not random.
    float duration = 1.f;

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Fades its canvas group in as the level starts.
class FadeOnInitialize : public IngameInitializable {
public:
    void OnInitialize() override;
    void OnPostRestart() override {}
};

/// A star that twinkles and wanders up and down.
class StarScript : public Component {
public:
    static void Describe(Fields<StarScript>& fields);

    float minAlpha = 0.8f, maxAlpha = 1.f;

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Gives one colour to every sprite on and below its object.
class ColourizeChildSprites : public Component {
public:
    static void Describe(Fields<ColourizeChildSprites>& fields);

private:
    void OnStart() override;

    Color _overrideColour;
};

}  // namespace game
