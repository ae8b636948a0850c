/*
 * Typesets the game's strings in the boxes that show them and reports missing glyphs, overflow and
 * boxes larger than the screen. The strings are picked from the table by name, and most checks
 * repeat them in every language, with the name and language in the failure message. The window is
 * made with the fixture, before SetUp enters the level, so the level starts at the tested size.
 * Each test reuses one box and refills it for every string, so the text must be typeset afresh
 * after each change.
 */
#include <map>
#include <ranges>

#include "core/strings/InitTMP.h"
#include "core/strings/StringManager.h"
#include "core/strings/qm_string.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/Display.h"
#include "story/dialogs/SingleDialogObject.h"
#include "story/tutorials/TutorialCanvas.h"
#include "support/LevelTest.h"
#include "ui/canvas/CanvasPrefabString.h"
#include "ui/canvas/UIDisplayScript.h"
#include "ui/overlays/OverlayText.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Contains;

/// Every string of the table that these boxes show, in every language, on a wide screen and on a tall one.
class EveryLineFitsTest : public LevelTest, public testing::WithParamInterface<IVec2> {
protected:
    void SetUp() override {
        ChooseStage(1, 1);
        ASSERT_TRUE(Enter());
    }

    /// The names of the strings whose names pass the test, so that new rows are tried as they come.
    static std::vector<std::string> Named(const std::function<bool(std::string_view)>& shownThere) {
        // A filter that matches nothing gives an empty list, and a loop over it would pass without
        // checking a thing. That is why the callers also assert on known names, on a count or on
        // how many lines wrapped.
        std::vector<std::string> names;
        for (const NamedStringId& each : AllStringIds()) {
            if (shownThere(each.name)) names.emplace_back(each.name);
        }
        return names;
    }

    /// What is wrong with the words as they stand in their box, if anything.
    static std::string Fault(const Text& text) {
        // An empty result means no fault, so comparing with "" prints the fault itself on failure.
        // Missing glyphs are reported first and hide an overflow of the same text.
        const TextLayout& layout = text.Typeset();
        if (layout.missingGlyphs > 0) return fmt::format("{} characters without a glyph", layout.missingGlyphs);
        return layout.overflows ? "overflows" : "";
    }

    // The language is shared state, so English is set again at the end. A failed ASSERT inside the
    // callback returns from the callback only: the other languages still run and the reset still
    // happens.
    static void ForEveryLanguage(const std::function<void(int language)>& check) {
        for (int language = 0; language < Language::TOTAL; ++language) {
            StringManager::Instance()->ChangeLanguage(language);
            check(language);
        }
        StringManager::Instance()->ChangeLanguage(Language::ENGLISH);
    }

    static std::string Where(int language, std::string_view name) {
        return fmt::format("{} in {}", name, StringManager::Instance()->GetLanguageList().at(language));
    }

    // Built before SetUp runs and kept until the fixture is destroyed, so the size holds for the
    // whole test.
    Display window{GetParam()};
};

TEST_P(EveryLineFitsTest, EveryBubbleFitsTheScreen) {
    const std::vector<std::string> lines = Named([](std::string_view name) { return name.starts_with("D_"); });
    ASSERT_THAT(lines, AllOf(Contains("D_1_1_sp1"), Contains("D_boss_orb_4")));
    SingleDialogObject* bubble = World::Find<SingleDialogObject>();
    const Text& text = *bubble->GetObject()->FindBelow("Text")->Get<Text>();
    const RectTransform& balloon = *bubble->GetObject()->FindBelow("Balloon")->Get<RectTransform>();
    ForEveryLanguage([&](int language) {
        for (const std::string& line : lines) {
            ASSERT_TRUE(bubble->PopulateDialogHolder(nullptr, {.TextId = line})) << Where(language, line);
            EXPECT_EQ(Fault(text), "") << Where(language, line) << ": " << text.GetText();
            // The layout size leaves out the transform's own scale, so the two are multiplied: a
            // balloon 500 wide at scale 1.2 counts as 600.
            const float width = balloon.Size().x * balloon.GetTransform()->LocalScale().x;
            EXPECT_LE(width, static_cast<float>(Screen::Width())) << Where(language, line) << ": " << text.GetText();
        }
    });
}

// A last line of one short word under a long one reads as an afterthought.
TEST_P(EveryLineFitsTest, ABalloonOfSeveralLinesKeepsThemAboutEven) {
    SingleDialogObject* bubble = World::Find<SingleDialogObject>();
    const Text& text = *bubble->GetObject()->FindBelow("Text")->Get<Text>();
    int wrapped = 0;
    for (const std::string& line : Named([](std::string_view name) { return name.starts_with("D_"); })) {
        ASSERT_TRUE(bubble->PopulateDialogHolder(nullptr, {.TextId = line}));
        const TextLayout& layout = text.Typeset();
        if (layout.lineCount < 2) continue;
        ++wrapped;
        std::map<float, int> glyphsOnLine;  // By baseline.
        // Glyphs of one line share the same origin.y, which makes it usable as a key. The map
        // sorts upwards, so begin() is the lowest baseline, the last line.
        for (const PlacedGlyph& glyph : layout.glyphs) ++glyphsOnLine[glyph.origin.y];
        const int longest = std::ranges::max(glyphsOnLine | std::views::values);
        // The last line needs at least a third of the longest line's glyphs. With 24 on the
        // longest, 8 pass (3 * 8 = 24) and 7 fail (21). Multiplying avoids the rounding of an
        // integer division.
        EXPECT_GE(3 * glyphsOnLine.begin()->second, longest) << line << ": " << text.GetText();
    }
    // Lines that do not wrap are skipped above, so this makes sure that enough were really
    // compared.
    EXPECT_GT(wrapped, 10);
}

TEST_P(EveryLineFitsTest, EveryTutorialStepFitsItsCardOnTheScreen) {
    const std::vector<std::string> steps = Named([](std::string_view name) {
        return name.find("Tutorial") != name.npos || name == "PathIsTooLongWarning" || name == "IntroYellowCrystalMenu";
    });
    ASSERT_THAT(steps,
                AllOf(Contains("DrawTutorial1_Touch"), Contains("BoostTutorial1_Pen"), Contains("EraseTutorial1")));
    auto* card = UIDisplayScript::Instance()->Open<TutorialCanvas>(CanvasPrefabString::TUTORIALCANVAS);
    card->Open();
    // Under the mouse, the pen's wording names the gamepad's buttons; under the keyboard, its keys.
    const std::pair<InputDevice, std::function<void()>> hands[] = {
        {InputDevice::Mouse,
         [] {
             InputSystem::GetDevices().ReportMouseMove({10.f, 10.f});
         }},
        {InputDevice::Keyboard,
         [] {
             InputSystem::GetDevices().ReportKey(Key::LeftControl, true);
             // The frame between press and release lets the key be seen as down before it goes up.
             StepFrames();
             InputSystem::GetDevices().ReportKey(Key::LeftControl, false);
         }},
    };
    for (const auto& [device, use] : hands) {
        use();
        StepFrames();
        // The wording depends on the last device used, so without this check both rounds could
        // test the same words.
        ASSERT_EQ(Input::LastDevice(), device);
        ForEveryLanguage([&](int language) {
            for (const std::string& step : steps) {
                card->SetStep("", StringIdNamed(step), true, {});
                // The card is measured only after a frame has passed with the new step in it.
                StepFrames();
                for (const Text* text : {card->TutorialText(), card->NextText()}) {
                    EXPECT_EQ(Fault(*text), "") << Where(language, step) << ": " << text->GetText();
                }
                const float height = card->GetObject()->FindBelow("Card")->Get<RectTransform>()->Size().y;
                EXPECT_LE(height, card->GetObject()->Get<RectTransform>()->Size().y) << Where(language, step);
            }
        });
    }
}

TEST_P(EveryLineFitsTest, EveryLevelTitleAndStoryCaptionFitsItsBox) {
    const std::vector<std::string> titles = Named([](std::string_view name) {
        // The size check keeps name[5] in range for a bare "Title". The cast is needed because
        // isdigit is undefined for negative char values.
        return name.starts_with("Title") && name.size() > 5 && std::isdigit(static_cast<unsigned char>(name[5]));
    });
    const std::vector<std::string> captions = Named([](std::string_view name) {
        return name.starts_with("Story") && name.size() > 5 && std::isdigit(static_cast<unsigned char>(name[5]));
    });
    ASSERT_EQ(titles.size(), 45u);
    ASSERT_THAT(captions, AllOf(Contains("Story1_1"), Contains("Story9_10")));

    const Text& title = *OverlayText::Instance()->GetObject()->FindBelow("Title")->Get<Text>();
    Object* caption = Instantiate(Template{"Prefabs/Story/Captions/Narrator"});
    InitTMP& captionWords = *caption->FindBelow("Text")->Get<InitTMP>();
    ForEveryLanguage([&](int language) {
        for (const std::string& name : titles) {
            OverlayText::Instance()->SetDisplayText(StringManager::Instance()->GetString(name));
            EXPECT_EQ(Fault(title), "") << Where(language, name) << ": " << title.GetText();
        }
        for (const std::string& name : captions) {
            // The caption takes the string's name, not its words, so InitText has to run again
            // after each new name and in each language before the text is read.
            captionWords.text = name;
            captionWords.InitText();
            const Text& words = *captionWords.Get<Text>();
            EXPECT_EQ(Fault(words), "") << Where(language, name) << ": " << words.GetText();
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryLineFitsTest, testing::Values(IVec2(1280, 720), IVec2(720, 1280)),
                         [](const auto& screen) { return fmt::format("{}x{}", screen.param.x, screen.param.y); });

}  // namespace
}  // namespace game
