/// The fixture for tests that go through the loading scene into a level, with an empty scene standing in for the menu.
#pragma once

#include "core/config/StagesManager.h"
#include "core/prefs/SaveManager.h"
#include "engine/scene/Scenes.h"
#include "level/control/GameControl.h"
#include "level/flow/LevelSequence.h"
#include "support/WorldTest.h"

class LevelTest : public WorldTest {
protected:
    LevelTest() { engine::Scenes::Open("EmptyMenu"); }

    /// Chooses one of `stageCount` stages that each hold these levels, as its door would.
    static void ChooseStage(int stage, int stageCount, const std::vector<std::string>& levels = {"Yard"}) {
        game::StagesManager::SingleStageData data{1, 100, 300};
        for (const std::string& level : levels) data.levelSequence.push_back({level + ".json", 100});
        data.levelSequence.front()._isStartLevel = true;
        auto* stages = Spawn<game::StagesManager>();
        stages->masterStageList.assign(stageCount, data);
        stages->SetEnabled(false);  // Its start hook belongs to the menu.
        stages->Initialize();
        game::LevelSequence::GenerateSequenceObject(stage);
        game::SaveManager::SetCurrentPlayingStage(stage);
    }

    /// Runs frames until the condition holds; false if it has not after 40 s.
    static bool StepUntil(const std::function<bool()>& condition) {
        for (float waited = 0.f; !condition() && waited < 40.f; waited += kFrame) StepFrames();
        return condition();
    }

    static bool StepUntilIn(std::string_view scene) {
        return StepUntil([&] { return engine::Scenes::Find(scene) != nullptr; });
    }

    /// Null if the level never let the player draw.
    static game::GameControl* Enter(std::string_view scene = "LoadingScene") {
        engine::Scenes::Open(scene);
        const auto control = &game::GameControl::Instance;
        return StepUntil([&] { return control() && control()->GetCanDraw(); }) ? control() : nullptr;
    }
};
