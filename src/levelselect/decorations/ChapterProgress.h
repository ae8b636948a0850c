/// The two halves of a chapter's progress ring: its figure, and a segment for each level's star.
#pragma once

#include <span>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

/// Shows "stars / levels" in the text on its object.
class StageProgressText : public Component {
public:
    static void Describe(Fields<StageProgressText>& fields);

    void RefreshText();

    int WorldNumber = 1;
};

/// For a sprite with "Materials/ProgressRing".
class RadialClipper : public Component {
public:
    /// Each level's stars, clockwise from the top. An empty list changes nothing.
    void SetClipAreas(std::span<const float> values);
};

}  // namespace game
