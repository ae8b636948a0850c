/// Plays a level's dialog in speech bubbles: queued sequences one after another, and instant ones beside them.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "core/Singleton.h"
#include "core/strings/DialogData.h"
#include "engine/scene/Template.h"
#include "ui/canvas/CanvasBase.h"

namespace game {

class SingleDialogObject;

/// Put the template "Prefabs/Story/DialogCanvas" in a scene. `Instance()` is null in a scene without one.
class DialogCanvas : public Singleton<DialogCanvas, CanvasBase> {
public:
    using DialogSequenceComplete = std::function<void(DialogSequence*)>;
    /// Who stands for a speaker in one play of a sequence.
    using SpeakerMap = std::map<std::string, Ref<Object>>;

    enum class PlayingState { NotPlayed, Playing, Played };

    /// One play of a sequence.
    struct SequenceState {
        DialogSequence* _sequence = nullptr;  ///< A shared record, which lasts the run.
        SpeakerMap _speakerToObjectMap;
        DialogSequenceComplete _completeCallback;
        PlayingState _state = PlayingState::NotPlayed;
        int _currentDialogId = -1;  ///< The line shown last.
    };
    using StatePtr = std::shared_ptr<SequenceState>;

    static constexpr int DODA_DIALOG_COUNT = 3, VIDUZA_DIALOG_COUNT = 3, NEUTRAL_DIALOG_COUNT = 2;

    static void Describe(Fields<DialogCanvas>& fields);

    /// Plays after the sequences queued before it, once no tutorial is running. A null sequence is ignored.
    void QueueSequence(DialogSequence* sequence, SpeakerMap speakers = {}, DialogSequenceComplete callback = {});
    /// Plays at once, and marks the shared record as `Override`. Dropped, callback and all, if no bubble is free.
    void PlayInstantSequence(DialogSequence* sequence, SpeakerMap speakers = {}, DialogSequenceComplete callback = {});

    // The running level's own sequences.
    void QueueLevelStartDialogs();
    /// Checkpoints count from 1.
    void QueueMidpointDialog(int midpointId);
    bool HasEndLevelDialogs() const;
    /// A won level's closing lines come next: what is still queued is cut short, its callbacks kept.
    void QueueEndpointDialogs(DialogSequenceComplete callback);

    /// Some bubble is in use.
    bool IsPlaying() const;
    void DisableCanvas();

    void OnInitialize() override { TakeMainCamera(); }
    bool IsOtherInputAllowed() const override { return true; }

private:
    using Pool = std::vector<Ref<SingleDialogObject>>;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Pool MakePool(const Template& source, int count);
    /// False when there is no sequence of that id.
    bool QueueById(const std::string& id, DialogSequenceComplete callback = {});
    void PlayNextDialog(StatePtr state);
    void EndSequence(const StatePtr& state);
    void CutShortQueue();
    SingleDialogObject* FreeBubbleFor(const std::string& speaker) const;
    Object* ObjectFor(const SequenceState& state, const std::string& speaker);
    Object* NeutralPoint();
    void FollowScreen();

    Template _dodaTemplate, _viduzaTemplate, _neutralTemplate;
    Pool _dodaDialogs, _viduzaDialogs, _neutralDialogs;
    std::deque<StatePtr> _queuedSequences;  ///< Only the first plays.
    std::vector<StatePtr> _waitingForBubble;
    Ref<Object> _neutralObject;  ///< Where the words of somebody who is not in the level hang.
};

}  // namespace game
