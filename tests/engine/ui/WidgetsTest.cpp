/*
 * Works the widgets of a bench scene through simulated pointer, keys and text, and checks clicks,
 * focus, values and positions. The fixture notes the name of each button clicked, so a test can
 * state which clicks got through and in what order. Frames are stepped after changes, because
 * layout and focus catch up with them there.
 */
#include "engine/physics/Collider.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/window/Display.h"
#include "support/WidgetTest.h"

namespace engine {
namespace {

class Widgets : public WidgetTest {
protected:
    Widgets() {
        Scenes::Open("WidgetBench");
        // Inactive ones are included so that the rows of the closed pop-up are heard too. The
        // button is passed as the subscriber, which ties the subscription to its life.
        for (auto* button : World::FindAll<Button>(Search::IncludeInactive)) {
            button->OnClick.Subscribe(button, [this, button] { clicks.push_back(button->GetObject()->Name()); });
        }
        StepFrames();
    }

    static void OpenPopUp() {
        Named("PopUp")->SetActive(true);
        StepFrames(2);
    }

    std::vector<std::string> clicks;
};

TEST_F(Widgets, AnchorsFollowTheWindow) {
    EXPECT_LT(glm::distance(Where("Corner"), {1220, 660}), 0.1f);
    const Display upright({1440, 2000});
    StepFrames();
    EXPECT_LT(glm::distance(Where("Corner"), {1320, 1880}), 0.1f);
    EXPECT_NEAR(Where("Button").y - Where("Toggle").y, 160.f, 0.1f);
}

TEST_F(Widgets, AClickNeedsPressAndReleaseOnAUsableUncoveredControl) {
    Click("Corner");
    // Pressed on one control and released on another, so neither the button nor the toggle may
    // react.
    Drag(Where("Button"), Where("Toggle"));
    Named("Menu")->Get<CanvasGroup>()->Interactable = false;
    Click("Button");
    Named("Menu")->Get<CanvasGroup>()->Interactable = true;
    OpenPopUp();
    Click("Button");
    Named("PopUp")->Get<Canvas>()->SetEnabled(false);
    Click("Button");
    EXPECT_THAT(clicks, testing::ElementsAre("Corner", "Button"));
    EXPECT_FALSE(Named("Toggle")->Get<Toggle>()->IsOn());
}

TEST_F(Widgets, KeysReachAndWorkEveryControl) {
    Press(Key::UpArrow);
    Press(Key::Return);
    EXPECT_THAT(clicks, testing::ElementsAre("Button"));
    Press(Key::DownArrow);
    Press(Key::Return);
    EXPECT_TRUE(Named("Toggle")->Get<Toggle>()->IsOn());
    Press(Key::DownArrow);
    Press(Key::RightArrow);
    EXPECT_FLOAT_EQ(Named("Slider")->Get<Slider>()->GetValue(), 1.f);
    Press(Key::DownArrow);
    // The é takes two bytes in UTF-8, and Backspace must remove both.
    Hands().ReportText("1-é");
    StepFrames();
    Press(Key::Backspace);
    EXPECT_EQ(Named("Field")->Get<TextField>()->GetText(), "1-");
}

TEST_F(Widgets, TheNewestScopeHoldsTheFocusAndGivesItBack) {
    Press(Key::DownArrow);
    Drag({5, 5}, {5, 5});
    EXPECT_EQ(Focus(), "Toggle");
    OpenPopUp();
    Press(Key::RightArrow);
    EXPECT_EQ(Focus(), "Row1");

    // Destroys the pop-up from within a click on its own row. Focus must return to Toggle, and the
    // same Return must not go on to switch it.
    Named("Row1")->Get<Button>()->OnClick.Subscribe({}, [] { Named("PopUp")->DestroyNow(); });
    Press(Key::Return);
    EXPECT_EQ(Focus(), "Toggle");
    EXPECT_FALSE(Named("Toggle")->Get<Toggle>()->IsOn());
}

TEST_F(Widgets, AListScrollsWithinItsEndsAndHidesWhatIsOutside) {
    OpenPopUp();
    const auto* content = Named("Content")->Get<RectTransform>();
    Click("Row3");
    // Starts on a row but travels 40, so it scrolls the list instead of clicking.
    Drag(Where("Row1"), Where("Row1") + Vec2(0, 40));
    EXPECT_THAT(clicks, testing::IsEmpty());
    EXPECT_NEAR(content->AnchoredPosition().y, 40.f, 0.5f);

    DrawList list;
    // The area is far larger than the scene, so that what limits the vertices is the list's own
    // clipping: 200 of 720 pixels in a view 40 units high, about 11.11 units.
    list.Begin({Vec2(-1e4f), Vec2(1e4f)}, 1.f);
    Named("PopUp")->Get<Canvas>()->Draw(list);
    const auto [lowest, highest] = std::ranges::minmax(list.Vertices(), {}, [](auto& v) { return v.position.y; });
    EXPECT_NEAR(highest.position.y - lowest.position.y, 200.f * 40.f / 720.f, 0.01f);

    Press(Key::DownArrow);
    Press(Key::DownArrow);
    EXPECT_NEAR(content->AnchoredPosition().y, 250.f, 0.5f);
}

TEST_F(Widgets, CollidersHearThePointerUnlessAWidgetIsInFront) {
    struct Flower : Component, PointerHandler {
        void OnPointerDown(const PointerEvent&) override { ++taps; }
        int taps = 0;
    };
    const auto* flower = Spawn<Flower>("Flower");
    // Placed where the pop-up will cover it, so the second click must stop at the widget and leave
    // the count at 1.
    flower->GetTransform()->SetPosition(Vec2(320.f, -40.f));
    flower->GetObject()->Add<CircleCollider>();
    Click("Flower");
    OpenPopUp();
    Click("Flower");
    EXPECT_EQ(flower->taps, 1);
}

}  // namespace
}  // namespace engine
