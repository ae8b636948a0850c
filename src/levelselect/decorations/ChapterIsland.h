/// An island of the menu: grey until its chapter is reached, and overgrown wherever no door stands yet.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// Takes over the colouring of everything below its object, so that one front can rise through all of it.
class ChapterIsland : public Component {
public:
    static void Describe(Fields<ChapterIsland>& fields);

    /// Null when the world has no island.
    static ChapterIsland* OfWorld(int world);

    void SetColoured(bool coloured);
    void FloodWithColour(float delay);

private:
    void OnCreate() override;
    void OnStart() override;
    void ClearGrowthAroundDoors();
    /// From 0, all grey, to 1.
    void ShowColourUpTo(float share);

    int _world = 0;       ///< From 1. An island of no world waits, grey, to be flooded.
    Ref<Object> _growth;  ///< Its children give way to doors.
    std::vector<Ref<SpriteRenderer>> _sprites;
};

}  // namespace game
