/*
 * These tests cover helpers that answer questions about the loaded scenes, the screen and the
 * input devices, along with pure functions for enumerations, easing, numbers and paths. Those that
 * need objects, scenes or frames run in WorldTest, and the others are plain tests. The input test
 * also follows a detected device into SaveManager, where the type of prompts is stored.
 */
#include "core/tools/GeneralTools.h"

#include "core/config/StagesManager.h"
#include "core/prefs/SaveManager.h"
#include "core/strings/qm_string.h"
#include "core/tools/Paths.h"
#include "core/tools/UIEventSyncExtensions.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/window/Display.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using namespace GeneralTools;
using GeneralToolsTest = WorldTest;

TEST_F(GeneralToolsTest, TellsTheLevelFromItsHost) {
    int secretId = 0;
    Scenes::Open("BareHost");
    EXPECT_EQ(GetLoadedLevelName(), "");
    EXPECT_FALSE(IsInSecretLevel(secretId));
    // The id starts as 0 to show that the function itself writes -1 when no secret level is
    // loaded.
    EXPECT_EQ(secretId, -1);

    // Loading additively keeps the host scene open, since the level is told from the host together
    // with what is loaded into it. World 0 marks a secret level, so 0-2 gives the id 2.
    Scenes::Open("BareSecret", LoadMode::Additive);
    EXPECT_EQ(GetLoadedLevelName(), "0-2");
    EXPECT_EQ(GetBaseLevelName(), "DefaultLevelAddi");
    EXPECT_TRUE(IsInSecretLevel(secretId));
    EXPECT_EQ(secretId, 2);
}

TEST_F(GeneralToolsTest, KnowsTheShapeOfTheScreen) {
    // A square already counts as not wide. The size of 5 is kept down to a ratio of 9:16 and grows
    // only on the narrower 1:2 screen.
    const std::tuple<IVec2, bool, float> cases[] = {{{1920, 1080}, true, 5.f},
                                                    {{900, 900}, false, 5.f},
                                                    {{1080, 1920}, false, 5.f},
                                                    {{1080, 2160}, false, 5.9825f}};
    for (const auto& [size, wide, orthosize] : cases) {
        // The helpers read the size of the current display, so a new one is set up for each case.
        const Display display(size);
        EXPECT_EQ(IsWidescreen(), wide);
        EXPECT_FLOAT_EQ(CalcOrthosize(5.f), orthosize);
    }
}

TEST_F(GeneralToolsTest, CopiesAClassesOwnSettingsOnly) {
    auto* original = Spawn<StagesManager>();
    original->masterStageList = {{.twoStarPts = 100}};
    original->SetEnabled(false);
    const auto* copy = AddComponent(Object::Create("Copy"), original);
    EXPECT_EQ(copy->masterStageList.at(0).twoStarPts, 100);
    // The original is disabled but the copy is enabled: that state belongs to the base component
    // and is not copied.
    EXPECT_TRUE(copy->IsEnabled());
    // The source and the target are of different classes, so nothing is copied and the result is
    // null.
    EXPECT_EQ(GetCopyOf(copy->GetTransform(), original), nullptr);
}

TEST_F(GeneralToolsTest, ParsesEnumerations) {
    using enum qm_string;
    EXPECT_EQ(ToEnum("Rateus", Yes), Rateus);
    EXPECT_EQ(ToEnum("rateus", Yes), Yes);
    // ToEnum accepts exact names only and otherwise returns the given default, whereas
    // TryParseEnum also takes a number, so the same "15" yields No below.
    EXPECT_EQ(ToEnum("15", Yes), Yes);
    EXPECT_EQ(TryParseEnum(Yes, "rateus", true), Rateus);
    EXPECT_EQ(TryParseEnum(Yes, "rateus", false), Yes);
    EXPECT_EQ(TryParseEnum(Yes, "15", false), No);
}

TEST_F(GeneralToolsTest, ThePromptsFollowTheDeviceUsedLastAndAreToldOnlyOfAChange) {
    using enum Constants::PromptsTypes;
    std::vector<Constants::PromptsTypes> told;
    const auto tell = [&](Constants::PromptsTypes type) { told.push_back(type); };
    Devices& devices = InputSystem::GetDevices();
    // A device report takes effect with the next frame, so a frame is stepped before the press is
    // handled.
    devices.ReportPadButton(PadButton::A, true, InputDevice::PlayStationPad);
    StepFrames();
    HandleControllerPress(KEYBOARD, tell);
    // The prompts already match the pad, so this call tells nothing; four calls thus give three
    // entries in the list.
    HandleControllerPress(CONTROLLER_PS, tell);
    EXPECT_EQ(SaveManager::GetButtonPromptsType(), CONTROLLER_PS);
    devices.ReportPadButton(PadButton::A, false, InputDevice::PlayStationPad);
    // Without a named device the button counts as coming from an Xbox pad.
    devices.ReportPadButton(PadButton::B, true);
    StepFrames();
    HandleControllerPress(CONTROLLER_PS, tell);
    devices.ReportMouseMove({5.f, 5.f});
    StepFrames();
    HandleControllerPress(CONTROLLER_XBOX, tell);
    EXPECT_THAT(told, testing::ElementsAre(CONTROLLER_PS, CONTROLLER_XBOX, KEYBOARD));
    EXPECT_EQ(SaveManager::GetButtonPromptsType(), KEYBOARD);
}

TEST_F(GeneralToolsTest, AControlTakesAValueWithoutTellingItsListeners) {
    int told = 0;
    auto* slider = Spawn<Slider>();
    auto* toggle = Spawn<Toggle>();
    auto* field = Spawn<TextField>();
    slider->OnValueChanged.Subscribe(slider, [&](float) { ++told; });
    toggle->OnValueChanged.Subscribe(toggle, [&](bool) { ++told; });
    field->OnValueChanged.Subscribe(field, [&](const std::string&) { ++told; });
    UIEventSyncExtensions::SetValue(slider, 0.5f);
    // The toggle is set to the opposite of its state, because setting the same value would notify
    // no one anyway.
    UIEventSyncExtensions::SetValue(toggle, !toggle->IsOn());
    UIEventSyncExtensions::SetValue(field, "Doda");
    // A notification put off to the next frame would be counted as well.
    StepFrames();
    EXPECT_EQ(slider->GetValue(), 0.5f);
    EXPECT_EQ(field->GetText(), "Doda");
    EXPECT_EQ(told, 0);
}

TEST_F(GeneralToolsTest, FindsOnlyTopLevelObjectsByName) {
    Scenes::Open("BareHost");
    Object* door = Object::Create("Door");
    // The search has to find inactive objects too.
    door->SetActive(false);
    Object::Create("Inner", door);
    EXPECT_EQ(FindFromAllScenes(nullptr, "Door"), door);
    // Inner is a child of the door, so it is not found even when the door is passed in.
    EXPECT_EQ(FindFromAllScenes(door, "Inner"), nullptr);
}

TEST(GeneralTools, EasesFollowTheirCurvesAndBouncingInMirrorsBouncingOut) {
    // At 0.5 the powers give 0.5 * 0.5 = 0.25, 1 - 0.25 = 0.75 and 0.125. OutExpo is checked at
    // its end because the bare formula 1 - 2^(-10) gives only 0.999.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Linear, 0.3f, 0.3f},    {Ease::InQuad, 0.5f, 0.25f},   {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f}, {Ease::InOutSine, 0.5f, 0.5f}, {Ease::OutExpo, 1.f, 1.f},
    };
    for (const auto& [ease, value, eased] : cases) EXPECT_NEAR(CalcEase(ease, value), eased, 1e-6f) << int(ease);
    // Bouncing in at 0.1 must equal 1 minus bouncing out at 0.9.
    for (const float value : {0.1f, 0.3f, 0.8f}) {
        EXPECT_NEAR(CalcEase(Ease::InBounce, value), 1.f - CalcEase(Ease::OutBounce, 1.f - value), 1e-6f);
    }
}

TEST(GeneralTools, TellsAndStripsWholeNumbers) {
    EXPECT_TRUE(IsInt("-42"));
    EXPECT_TRUE(IsInt(" 7 "));
    EXPECT_FALSE(IsInt("4.5"));
    // The digits are fine, but the value does not fit a 32-bit int.
    EXPECT_FALSE(IsInt("99999999999"));
    EXPECT_FALSE(IsInt(""));
    EXPECT_EQ(RemoveInt("Title2_10"), "Title_");
}

TEST(Paths, TurnFileNamesIntoResourcePaths) {
    EXPECT_EQ(Paths::GetLevelResourceFilename("2-3.json"), "Levels/2-3");
    // An empty name stays empty and does not turn into the bare folder.
    EXPECT_EQ(Paths::GetLevelResourceFilename(""), "");
    // Only the last extension is removed, so the dot inside a.b is kept.
    EXPECT_EQ(Paths::ConvertAssetPath("Assets/Resources/Textures/a.b.png"), "Textures/a.b");
    EXPECT_EQ(Paths::ConvertAssetPath("Prefabs/Orb"), "Prefabs/Orb");
    // The expected folder is built from the working directory, so the result depends on where the
    // program was started.
    const auto resources = std::filesystem::current_path() / "Assets" / "Resources";
    EXPECT_EQ(Paths::GetResourceDirectory(), resources);
    EXPECT_EQ(Paths::GetResourcePath("mode_config.txt"), resources / "mode_config.txt");
    EXPECT_EQ(Paths::GetEnvTextureDirectory(), resources / "Textures" / "Env");
}

}  // namespace
}  // namespace game
