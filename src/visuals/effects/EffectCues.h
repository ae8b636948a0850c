/// Lets a scene's animation events start the effects that otherwise only code starts, at this object's place: a
/// designer tries one out in a scene of its own, or times one in a picture story.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class EffectCues : public Component {
public:
    static void Describe(Fields<EffectCues>& fields);

    Color colour = Color::White();   ///< Of the coloured text, the corner sparks and the orbs.
    Vec3 orbTarget{0.f, 18.f, 0.f};  ///< World point to which the orbs fly, as they do to the blanc bar.
    float orbSeconds = 1.2f;         ///< Of each orb's flight, after its first stray.
    int orbCount = 8;
    float gustEndSeconds = 1.5f;  ///< In which the story gust's white clears.
    float duration = 2.f;         ///< Seconds of `FloatNote`.

    /// A number, green above 0 and red otherwise; any other text in black.
    void FloatNumber(const std::string& text);
    /// In `colour`, with a punch.
    void FloatColouredText(const std::string& text);
    /// Fades in and out over `duration` seconds.
    void FloatNote(const std::string& text);
    /// Sparks from one corner of the screen, 0 to 3 from the top left, turning from `colour` to white.
    void EmitEdgeSparks(int corner);
    /// The ring of sparks that whirls round a teleport, for `seconds`.
    void CircularTwirl(float seconds);
    /// Orbs from the pool stray and then fly to `orbTarget`.
    void OrbsToBar();
    /// The gust of honeycomb cells that leads into a story, which clears again as it blows on.
    void StoryGust();
    /// Quiets the pen's head while a path is unfinished: the sparks stop and its circle stays.
    void StopHeadEmphasis();
};

}  // namespace game
