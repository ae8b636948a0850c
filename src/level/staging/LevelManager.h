/// Colours a level in three timed steps, from the back to the front, when its scene asks for that.
#pragma once

#include <vector>

#include "level/objects/LevelSerializable.h"

namespace game {

class ILevelIntro;
class SpriteInFrontOfImageScript;

class LevelManager : public LevelSerializable {
public:
    enum class LevelState { MONO, COLOR };
    enum class ColouringState { BGCOLOUR, BG, FG };

    static void Describe(Fields<LevelManager>& fields);

    LevelState state = LevelState::MONO;
    ColouringState colouringState = ColouringState::BGCOLOUR;
    Ref<Object> tobeColor;  ///< Its first three children are the steps' canvases.
    int levelBonus = 100;
    int callbackCnt = 0;

    /// Shows that step, and goes on to the next in a while. After the last, the player may draw again.
    void ChangeColor(int colourState);
    void NextState() { state = static_cast<LevelState>(static_cast<int>(state) + 1); }
    void InitLevel() { state = LevelState::MONO; }
    void DestroyCrystalCallback() {}

private:
    void OnCreate() override;

    void Reveal(Object& canvas);
    Routine MoveOn();

    Ref<ILevelIntro> levelIntro;
    std::vector<Ref<SpriteInFrontOfImageScript>> sprites;  ///< Those that the step on show has lifted.
};

}  // namespace game
