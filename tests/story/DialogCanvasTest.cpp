/*
 * Plays dialog sequences in an entered level and checks which lines the bubbles show, when each
 * turn comes and how often the completion callbacks run. Queued sequences follow one another,
 * while instant ones take a bubble beside the queue. The timed tests step to just before or after
 * a computed end, then read the bubbles marked as in use. Sequences are passed by address, so they
 * live in locals or, for checkpoint and closing lines, as rows added to the string table's shared
 * list and removed afterwards.
 */
#include "story/dialogs/DialogCanvas.h"

#include "core/strings/StringManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/Display.h"
#include "story/dialogs/DialogObjectMapper.h"
#include "story/dialogs/SingleDialogObject.h"
#include "story/tutorials/IntroManager.h"
#include "support/LevelTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The characters' fade-in and the bubble's fade-out, which come on top of a line's duration.
constexpr float kFades = 1.6f + 0.7f;

// All the lines get the same duration. A negative one leaves the show time to the length of the
// text, as the first test relies on.
DialogSequence Lines(std::vector<std::string> textIds, float duration = 1.f) {
    DialogSequence sequence;
    for (std::string& id : textIds) sequence.Dialogs.push_back({.TextId = std::move(id), .Duration = duration});
    return sequence;
}

class DialogCanvasTest : public LevelTest {
protected:
    void SetUp() override {
        ChooseStage(1, 1);
        ASSERT_TRUE(Enter());
        dialogs = DialogCanvas::Instance();
    }

    // Idle bubbles stay in the world, so InUse filters them out. The order is that of FindAll, on
    // which the ElementsAre checks depend.
    static std::vector<SingleDialogObject*> BubblesInUse() {
        auto bubbles = World::FindAll<SingleDialogObject>();
        std::erase_if(bubbles, [](auto* bubble) { return !bubble->InUse; });
        return bubbles;
    }

    static std::vector<std::string> Said() {
        std::vector<std::string> lines;
        for (auto* bubble : BubblesInUse()) lines.push_back(bubble->GetObject()->GetInChildren<Text>()->GetText());
        return lines;
    }

    DialogCanvas::DialogSequenceComplete Count() {
        return [this](DialogSequence*) { ++ended; };
    }

    DialogCanvas* dialogs = nullptr;
    int ended = 0;
};

TEST_F(DialogCanvasTest, QueuedSequencesTakeTurnsEvenWhenMarkedOverride) {
    // The unknown id takes no time, so first lasts 2 + 2.3 = 4.3 s for "Yes" alone. At 4.2 s "Yes"
    // is still up; at 4.5 s "No" has begun and two ends are counted, since the empty sequence ends
    // without using time.
    DialogSequence first = Lines({"NoSuchString", "Yes"}, 2.f), empty, last = Lines({"No"}, -1.f);
    first.AnyBehaviour = DialogBehaviour::Override;
    for (DialogSequence* sequence : {&first, &empty, &last}) dialogs->QueueSequence(sequence, {}, Count());

    StepSeconds(2.f + kFades - 0.1f);
    EXPECT_THAT(Said(), ElementsAre("Yes"));
    StepSeconds(0.3f);
    EXPECT_THAT(Said(), ElementsAre("No"));
    EXPECT_EQ(ended, 2);

    // Two characters get the shortest show time.
    StepSeconds(1.5f + kFades - 0.3f);
    // The last sequence runs from 4.3 s for 1.5 + 2.3 = 3.8 s, to 8.1 s. The clock stands at 8.0 s
    // here and at 8.4 s after the next step.
    EXPECT_TRUE(dialogs->IsPlaying());
    StepSeconds(0.4f);
    EXPECT_FALSE(dialogs->IsPlaying());
    EXPECT_EQ(ended, 3);
}

TEST_F(DialogCanvasTest, WithEveryBubbleTakenAQueuedLineWaitsAndAnInstantOneIsDropped) {
    DialogSequence instant = Lines({"Yes"}, 50.f), queued = Lines({"No"});
    // The inclusive bound makes one call more than there are bubbles.
    for (int i = 0; i <= DialogCanvas::DODA_DIALOG_COUNT; ++i) dialogs->PlayInstantSequence(&instant, {}, Count());
    dialogs->QueueSequence(&queued);
    StepSeconds(1.f);
    EXPECT_THAT(Said(), ElementsAre("Yes", "Yes", "Yes"));
    EXPECT_EQ(instant.AnyBehaviour, DialogBehaviour::Override);

    BubblesInUse().front()->ManualCompleteDialog();
    // The bubble stays in use while it fades out, so front() gives the same one again and this
    // second call must change nothing: two "Yes" remain. The single end counted below also shows
    // that the dropped sequence did not call back.
    BubblesInUse().front()->ManualCompleteDialog();
    StepSeconds(0.8f);
    EXPECT_THAT(Said(), ElementsAre("No", "Yes", "Yes"));
    EXPECT_EQ(ended, 1);
}

TEST_F(DialogCanvasTest, ACheckpointWithoutLinesOfItsOwnGetsTheLevelsCommonOnes) {
    std::vector<DialogSequence>& all = StringManager::GetAllDialogs()->DialogSequences;
    all.emplace_back(Lines({"Yes"})).SequenceId = "Yard_mp";
    all.emplace_back(Lines({"No"})).SequenceId = "Yard_mp2";
    // Checkpoints 1 and 3 have no numbered row here and fall back to "Yard_mp", while 2 finds
    // "Yard_mp2".
    for (const auto& [checkpoint, line] : {std::pair(1, "Yes"), {2, "No"}, {3, "Yes"}}) {
        dialogs->QueueMidpointDialog(checkpoint);
        StepFrames();
        EXPECT_THAT(Said(), ElementsAre(line));
        StepSeconds(1.1f + kFades);
    }
    // The list is StringManager's own, so the two rows are taken off its end again.
    all.resize(all.size() - 2);
}

TEST_F(DialogCanvasTest, AWonLevelsClosingLinesCutShortWhatIsQueuedButNotWhatIsSaidAtOnce) {
    std::vector<DialogSequence>& all = StringManager::GetAllDialogs()->DialogSequences;
    all.emplace_back(Lines({"Yes"})).SequenceId = "Yard_ep";
    DialogSequence start = Lines({"No", "No", "No"}, 20.f), checkpoint = Lines({"No"}, 20.f),
                   aside = Lines({"Yes"}, 20.f);
    dialogs->QueueSequence(&start, {}, Count());
    dialogs->QueueSequence(&checkpoint, {}, Count());
    dialogs->PlayInstantSequence(&aside);
    StepSeconds(1.f);
    EXPECT_THAT(Said(), testing::UnorderedElementsAre("No", "Yes"));

    dialogs->QueueEndpointDialogs(Count());
    // This outlasts the 0.7 s fade-out of the line cut short. The remaining 20 s lines of both
    // queued sequences must be skipped for the closing line to be up by now.
    StepSeconds(0.8f);
    // Both queued sequences are over, with their callbacks, and the closing line and the aside are what is shown.
    EXPECT_EQ(ended, 2);
    EXPECT_THAT(Said(), testing::UnorderedElementsAre("Yes", "Yes"));
    StepSeconds(1.5f + kFades);
    EXPECT_EQ(ended, 3);
    all.pop_back();
}

TEST_F(DialogCanvasTest, AnEmptyInstantSequenceEndsAtOnce) {
    DialogSequence empty;
    // No frame is stepped, so the callback has to run inside the call.
    dialogs->PlayInstantSequence(&empty, {}, Count());
    EXPECT_EQ(ended, 1);
}

TEST_F(DialogCanvasTest, ABubbleFollowsItsSpeaker) {
    Object* lamp = Object::Create("Lamp");
    const std::pair<std::string, std::string> cases[] = {{"Doda", "BlueBee"},
                                                         {"Viduza", "RedBee"},
                                                         {"DodaNeutral", "NeutralPoint"},
                                                         {"Boss", "NeutralPoint"},
                                                         {"Orb", "Lamp"}};
    // The map passed below knows only "Orb", so "Boss" falls back to NeutralPoint, but without the
    // italics of "DodaNeutral".
    for (const auto& [speaker, followed] : cases) {
        DialogSequence sequence{.Dialogs = {{.Speaker = speaker, .TextId = "Yes"}}};
        dialogs->PlayInstantSequence(&sequence, {{"Orb", lamp}});
        SingleDialogObject* bubble = BubblesInUse().at(0);
        EXPECT_EQ(bubble->ParentObject()->Name(), followed);
        EXPECT_EQ(bubble->Italics, speaker == "DodaNeutral");
        // Frees the bubble, so that at(0) finds the new one on the next turn.
        bubble->ResetHolder();
    }
}

// A speaker at any edge of a wide or a tall screen keeps the whole of its balloon in view.
TEST_F(DialogCanvasTest, ABubbleStaysOnScreenWhereverItsSpeakerStands) {
    Object* lamp = Object::Create("Lamp");
    for (const IVec2 size : {IVec2(2560, 1080), IVec2(720, 1600)}) {
        const Display window(size);
        StepFrames();
        for (const Vec2 edge : {Vec2(0.01f, 0.5f), Vec2(0.99f, 0.5f), Vec2(0.5f, 0.99f), Vec2(0.99f, 0.01f)}) {
            // The edge is a fraction of the screen: (0.99, 0.01) on 2560x1080 is the pixel
            // (2534.4, 10.8).
            lamp->GetTransform()->SetPosition(Camera::Main()->ScreenToWorld(edge * Vec2(size)));
            DialogSequence sequence{.Dialogs = {{.Speaker = "Orb", .TextId = "D_1_10_sp1", .Duration = 9.f}}};
            dialogs->PlayInstantSequence(&sequence, {{"Orb", lamp}});
            // Two seconds pass the 1.6 s fade-in and stay within the 9 s line, so the balloon is
            // measured fully shown.
            StepSeconds(2.f);
            SingleDialogObject* bubble = BubblesInUse().at(0);
            const auto corners = RectTransform::Of(bubble->GetObject()->FindChild("Balloon"))->WorldCorners();
            const Canvas* canvas = Canvas::Of(bubble->GetObject());
            const Rect balloon{canvas->WorldToScreen(corners[0]), canvas->WorldToScreen(corners[2])};
            // One pixel of slack on each side absorbs rounding.
            const Rect screen{Vec2(-1.f), Vec2(size) + 1.f};
            EXPECT_TRUE(screen.Contains(balloon.min) && screen.Contains(balloon.max))
                << size.x << "x" << size.y << " at " << edge.x << ", " << edge.y;
            bubble->ResetHolder();
        }
    }
}

TEST_F(DialogCanvasTest, TheQueueWaitsForATriggeredTutorialWhichPlaysOnlyOnce) {
    const auto trigger = [] {
        IntroManager::Instance()->TriggerIntroEvent(IntroManager::IntroTriggerEvent::DRAWTOYELLOWCRYSTAL, true);
    };
    DialogSequence queued = Lines({"Yes"});
    trigger();
    dialogs->QueueSequence(&queued);
    StepSeconds(0.5f);
    EXPECT_THAT(Said(), IsEmpty());
    EXPECT_FALSE(GameControl::Instance()->GetCanDraw());

    IntroManager::Instance()->SkipIntro();
    StepSeconds(1.f);
    EXPECT_THAT(Said(), ElementsAre("Yes"));
    EXPECT_TRUE(GameControl::Instance()->GetCanDraw());
    trigger();
    EXPECT_FALSE(IntroManager::IsOngoing());
}

TEST_F(DialogCanvasTest, ASwitchedOffCanvasShowsNothing) {
    dialogs->DisableCanvas();
    EXPECT_FALSE(dialogs->Get<Canvas>()->IsEnabled());
}

/// A level whose runner speaks Viduza's lines.
class SpeakerTest : public LevelTest {};

TEST_F(SpeakerTest, ALevelsSpeakerIsFoundByItsSequenceAndByItsName) {
    ChooseStage(1, 1, {"3-10"});
    ASSERT_TRUE(Enter());
    // The lookup takes the whole sequence id, suffix included. An id or a speaker that is not
    // mapped gives null, not a default.
    const DialogObjectMapper* mapper = DialogObjectMapper::GetMapper("3-10_ep");
    ASSERT_TRUE(mapper);
    EXPECT_TRUE(mapper->IsDialog("3-10_ep"));
    EXPECT_FALSE(mapper->IsDialog("3-10"));
    EXPECT_EQ(DialogObjectMapper::GetMapper("1-1"), nullptr);
    ASSERT_TRUE(mapper->GetObject("Viduza"));
    EXPECT_EQ(mapper->GetObject("Viduza")->Name(), "Runner");
    EXPECT_EQ(mapper->GetObject("Doda"), nullptr);
}

}  // namespace
}  // namespace game
