/*
 * Plays dialog sequences as speech bubbles taken from three fixed pools. Queued sequences run one
 * after another from OnUpdate, while instant ones start at once beside them. PlayNextDialog shows
 * one line, and the bubble's OnDialogComplete calls it again until the lines run out and
 * EndSequence runs the callback. A line that finds no free bubble puts its sequence into
 * _waitingForBubble, which OnUpdate retries. A shared SequenceState carries the position through
 * all of this.
 */
#include "story/dialogs/DialogCanvas.h"

#include "core/constants/Tags.h"
#include "core/strings/StringManager.h"
#include "core/tools/GeneralTools.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/window/Screen.h"
#include "level/control/GameControl.h"
#include "story/dialogs/DialogObjectMapper.h"
#include "story/dialogs/SingleDialogObject.h"
#include "story/tutorials/IntroManager.h"
#include "ui/canvas/UIDisplayScript.h"

namespace game {
namespace {

constexpr std::string_view kDoda = "Doda", kDodaThinking = "DodaNeutral", kViduza = "Viduza", kBoss = "Boss";

// Fractions of the screen.
constexpr Vec2 kNeutralPointUpright{0.5f, 0.95f};
constexpr Vec2 kNeutralPointWide{0.5f, 0.85f};

std::string LevelSequenceId(std::string_view suffix) {
    return GeneralTools::GetLoadedLevelName().append(suffix);
}

// The boss is found by name and needs no GameControl. "DodaNeutral" matches nothing here, so
// unless a sequence maps it to an object, its lines appear at the neutral point.
Object* FindSpeaker(std::string_view speaker) {
    if (speaker == kBoss) return World::FindByName("Void");
    const auto control = GameControl::Instance();
    if (control && speaker == kDoda) return control->GetBee(Tags::BLUE);
    if (control && speaker == kViduza) return control->GetBee(Tags::RED);
    return nullptr;
}

}  // namespace

REGISTER_COMPONENT(DialogCanvas);

void DialogCanvas::Describe(Fields<DialogCanvas>& fields) {
    fields.Add("_dodaTemplate", &DialogCanvas::_dodaTemplate)
        .Add("_viduzaTemplate", &DialogCanvas::_viduzaTemplate)
        .Add("_neutralTemplate", &DialogCanvas::_neutralTemplate);
}

void DialogCanvas::OnCreate() {
    if (Instance() != this) GetObject()->Destroy();
}

void DialogCanvas::OnStart() {
    if (UIDisplayScript* display = UIDisplayScript::Instance()) {
        display->AddExistingCanvas(this);
    } else {
        Log::Info("[DC] UIDisplayScript not found");
    }
    TakeMainCamera();
    _dodaDialogs = MakePool(_dodaTemplate, DODA_DIALOG_COUNT);
    _viduzaDialogs = MakePool(_viduzaTemplate, VIDUZA_DIALOG_COUNT);
    _neutralDialogs = MakePool(_neutralTemplate, NEUTRAL_DIALOG_COUNT);
    FollowScreen();
}

DialogCanvas::Pool DialogCanvas::MakePool(const Template& source, int count) {
    Pool pool;
    for (int i = 0; i < count; ++i) {
        auto* bubble = Instantiate(source, {.parent = GetObject()})->Get<SingleDialogObject>();
        // The bubble is reset before the next line is looked for, so that a further line of the
        // same speaker can take it again.
        bubble->OnDialogComplete.Subscribe(this, [this](StatePtr state, const Dialog&, SingleDialogObject* finished) {
            finished->ResetHolder();
            PlayNextDialog(std::move(state));
        });
        bubble->Deactivate();
        pool.emplace_back(bubble);
    }
    return pool;
}

void DialogCanvas::OnUpdate() {
    if (!Get<Canvas>()->GetCamera()) return;
    FollowScreen();
    // The list is emptied before the loop because PlayNextDialog may add to it; a sequence that
    // still finds no bubble is thus tried once per update.
    for (const StatePtr& state : std::exchange(_waitingForBubble, {})) PlayNextDialog(state);

    // A running intro holds back the start of queued sequences, but not the waiting lines above or
    // instant sequences.
    if (_queuedSequences.empty() || IntroManager::IsOngoing()) return;
    // While the front sequence plays, nothing else in the queue starts; EndSequence removes it,
    // and the next one moves up.
    if (_queuedSequences.front()->_state == PlayingState::NotPlayed) PlayNextDialog(_queuedSequences.front());
}

/// Bubbles are placed in pixels, so a canvas unit stays one pixel whatever becomes of the window.
void DialogCanvas::FollowScreen() {
    const Vec2 screen = Screen::Size();
    Get<CanvasScaler>()->ReferenceResolution = screen;
    if (const Camera* camera = Get<Canvas>()->GetCamera()) {
        // With IsWidescreen() false, a 1080 by 1920 window puts the point at pixel (540, 1824). It
        // is converted to world space on each update, so it keeps its place on screen when the
        // camera moves.
        const Vec2 place = GeneralTools::IsWidescreen() ? kNeutralPointWide : kNeutralPointUpright;
        NeutralPoint()->GetTransform()->SetPosition(camera->ScreenToWorld(place * screen));
    }
}

void DialogCanvas::QueueSequence(DialogSequence* sequence, SpeakerMap speakers, DialogSequenceComplete callback) {
    if (!sequence) return;
    _queuedSequences.push_back(std::make_shared<SequenceState>(sequence, std::move(speakers), std::move(callback)));
}

void DialogCanvas::PlayInstantSequence(DialogSequence* sequence, SpeakerMap speakers, DialogSequenceComplete callback) {
    if (!sequence) return;
    sequence->AnyBehaviour = DialogBehaviour::Override;
    if (!sequence->Dialogs.empty()) {
        const std::string& speaker = sequence->Dialogs.front().Speaker;
        Log::Info("[DC] Instant Dialog: Dialog");
        Log::Info("[DC] Instant Dialog Speaker: {}", speaker);
        // With no bubble free for the first speaker the sequence is dropped and its callback does
        // not run. Later lines wait for a bubble as usual. An empty sequence skips this test and
        // goes straight to its callback.
        if (!FreeBubbleFor(speaker)) return;
    }
    PlayNextDialog(std::make_shared<SequenceState>(sequence, std::move(speakers), std::move(callback)));
}

// Returns whether the sequence exists. If it does not, nothing is queued and the callback is
// dropped.
bool DialogCanvas::QueueById(const std::string& id, DialogSequenceComplete callback) {
    DialogSequence* sequence = StringManager::GetDialogSequence(id);
    const DialogObjectMapper* mapper = DialogObjectMapper::GetMapper(id);
    QueueSequence(sequence, mapper ? mapper->GetMap() : SpeakerMap{}, std::move(callback));
    return sequence;
}

void DialogCanvas::QueueLevelStartDialogs() {
    Log::Info("[DC] Queuing Level Start Dialogs");
    QueueById(LevelSequenceId("_sp"));
}

void DialogCanvas::QueueMidpointDialog(int midpointId) {
    const std::string id = LevelSequenceId("_mp");
    // For midpoint 2 the id ending in "_mp2" is tried first, then the one ending in "_mp" that
    // serves any midpoint of the level.
    if (!QueueById(id + std::to_string(midpointId))) QueueById(id);
}

bool DialogCanvas::HasEndLevelDialogs() const {
    const std::string id = LevelSequenceId("_ep");
    Log::Info("[DC] Checking {}", id);
    return StringManager::GetDialogSequence(id);
}

void DialogCanvas::QueueEndpointDialogs(DialogSequenceComplete callback) {
    // Shortening comes first, or the end dialogs would be cut as well. If the level has none, the
    // callback does not run; HasEndLevelDialogs tells that beforehand.
    CutShortQueue();
    QueueById(LevelSequenceId("_ep"), std::move(callback));
}

/// A quick player must not wait through the start and checkpoint lines of a level already won: each queued sequence
/// ends after the line it shows, which fades out now.
void DialogCanvas::CutShortQueue() {
    for (const StatePtr& state : _queuedSequences) {
        state->_currentDialogId = std::max(state->_currentDialogId, int(std::ssize(state->_sequence->Dialogs)) - 1);
    }
    for (const Pool* pool : {&_dodaDialogs, &_viduzaDialogs, &_neutralDialogs}) {
        for (SingleDialogObject* bubble : *pool) {
            // Positions are moved before any bubble is completed, since completion leads to
            // PlayNextDialog, which would otherwise show the next line. Instant sequences are not
            // in the queue and play on.
            if (bubble->InUse && std::ranges::count(_queuedSequences, bubble->State())) bubble->ManualCompleteDialog();
        }
    }
}

// By value, and not by reference: the caller may pass the queue's own copy, which EndSequence erases.
void DialogCanvas::PlayNextDialog(StatePtr state) {  // NOLINT(performance-unnecessary-value-param)
    state->_state = PlayingState::Playing;
    const std::vector<Dialog>& lines = state->_sequence->Dialogs;
    // _currentDialogId is the index of the last line taken, so the next one is always one further.
    while (state->_currentDialogId + 1 < std::ssize(lines)) {
        const Dialog& line = lines[state->_currentDialogId + 1];
        SingleDialogObject* bubble = FreeBubbleFor(line.Speaker);
        // The index has not moved yet, so the retry begins with this same line.
        if (!bubble) return _waitingForBubble.push_back(state);

        ++state->_currentDialogId;
        Object* speaker = ObjectFor(*state, line.Speaker);
        bubble->SetParentObject(speaker);
        bubble->InUse = true;
        bubble->Italics = line.Speaker == kDodaThinking;
        bubble->HasTail = speaker != NeutralPoint();
        // A line that cannot be filled in is passed over: its bubble is reset and the loop goes on
        // to the following line.
        if (bubble->PopulateDialogHolder(state, line)) return bubble->Show();
        bubble->ResetHolder();
    }
    EndSequence(state);
}

void DialogCanvas::EndSequence(const StatePtr& state) {
    state->_state = PlayingState::Played;
    // The sequence leaves the queue before its callback runs, so the callback can queue another
    // without finding this one still in front.
    std::erase(_queuedSequences, state);
    if (state->_completeCallback) state->_completeCallback(state->_sequence);
    Log::Info("[DC] Dialog sequence {} ended", state->_sequence->SequenceId);
}

SingleDialogObject* DialogCanvas::FreeBubbleFor(const std::string& speaker) const {
    // Spoken and thought lines of Doda draw on one pool. Speakers other than Doda and Viduza, the
    // boss among them, share the neutral pool.
    const bool isDoda = speaker == kDoda || speaker == kDodaThinking;
    for (SingleDialogObject* bubble : isDoda ? _dodaDialogs : speaker == kViduza ? _viduzaDialogs : _neutralDialogs) {
        if (!bubble->InUse) return bubble;
    }
    return nullptr;
}

Object* DialogCanvas::ObjectFor(const SequenceState& state, const std::string& speaker) {
    const auto mapped = state._speakerToObjectMap.find(speaker);
    // An entry in the sequence's own map wins over the search by name. If the mapped object is
    // null, the line goes to the neutral point without that search.
    Object* object = mapped != state._speakerToObjectMap.end() ? mapped->second.Get() : FindSpeaker(speaker);
    return object ? object : NeutralPoint();
}

Object* DialogCanvas::NeutralPoint() {
    if (!_neutralObject) _neutralObject = Object::Create("NeutralPoint");
    return _neutralObject;
}

// Goes by bubbles in use, so it is false while sequences are queued but none shows a line.
bool DialogCanvas::IsPlaying() const {
    const auto inUse = [](const Pool& pool) { return std::ranges::any_of(pool, [](auto& b) { return b->InUse; }); };
    return inUse(_dodaDialogs) || inUse(_viduzaDialogs) || inUse(_neutralDialogs);
}

void DialogCanvas::DisableCanvas() {
    Get<Canvas>()->SetEnabled(false);
}

}  // namespace game
