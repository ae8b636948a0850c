/// The tutorial on erasing. It waits for the player's first finished path, even in a restarted level.
#pragma once

#include "level/objects/LevelSerializable.h"
#include "story/tutorials/ILevelIntro.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class BeeScript;

class Intro_Erase : public LevelSerializable, public ILevelIntro {
public:
    Intro_Erase() : LevelSerializable(ObjectType::Misc) {}
    static void Describe(Fields<Intro_Erase>& fields);

    void StartIntro() override;

private:
    void OnBeeDrawEnd(BeeScript* drawn, bool isColouringLevel);
    void ShowDemonstration();

    Ref<SpriteRenderer> _eraseHex, _eraseCircle;
    Ref<Transform> _eraseDemoGroup;
    Ref<BeeScript> bee;
};

}  // namespace game
