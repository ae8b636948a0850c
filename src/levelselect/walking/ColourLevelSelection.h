/// Colours each world's ground from the bottom up, as far as the last door that the player has passed.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class LevelSelectDoorway;

class ColourLevelSelection : public Component {
public:
    struct BackgroundSelectorContainer {
        static void Describe(Fields<BackgroundSelectorContainer>& fields);

        void SortButtons();

        Ref<SpriteRenderer> _background;  ///< With "Materials/Recolour".
        std::vector<Ref<LevelSelectDoorway>> _doors;
    };

    static void Describe(Fields<ColourLevelSelection>& fields);

    void SetColouredStatus();
    static void ColourToFull(const BackgroundSelectorContainer& container);
    static void ColourToButton(const BackgroundSelectorContainer& container, const LevelSelectDoorway& door);

private:
    void OnStart() override { SetColouredStatus(); }
    void OnUpdate() override;

    std::vector<BackgroundSelectorContainer> _containers;
    float _xSpeed = 0.f;  ///< Of the ripples along the colour's edge.
    float _timeOffset = 0.f;
};

}  // namespace game
