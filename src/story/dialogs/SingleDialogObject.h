/// One speech bubble: it follows its speaker, fades its words in, and goes by itself or when the player says so.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Handlers.h"
#include "story/dialogs/DialogCanvas.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class InitTMP;

/// The underlay is the room that the bubble keeps on the screen; the balloon that shows hugs the words inside it.
/// Presses and drags on the bubble go no further.
class SingleDialogObject : public Component, public PointerHandler, public DragHandler {
public:
    static constexpr float TimePerCharacter = 0.35f;      ///< Seconds.
    static constexpr float Spread = 10.f;                 ///< Pixels that it drifts.
    static constexpr float FontSizeMultiplier = 0.0213f;  ///< Of the screen's height.

    static void Describe(Fields<SingleDialogObject>& fields);

    Object* ParentObject() const { return _parentObject; }
    /// Also puts the bubble on the object, to rise from there.
    void SetParentObject(Object* object);

    /// False when the line has no text.
    bool PopulateDialogHolder(DialogCanvas::StatePtr state, const Dialog& dialog);
    void Show();
    /// Starts the fade-out. Empty when that has begun already.
    Tween CompleteDialog();
    void ManualCompleteDialog();
    /// Frees the bubble for another line.
    void ResetHolder();
    void Deactivate();
    /// The play of a sequence that the line in the bubble belongs to.
    const DialogCanvas::StatePtr& State() const { return _seqState; }

    bool InUse = false;
    bool Italics = false;
    bool HasTail = true;
    /// The line has faded out.
    Event<DialogCanvas::StatePtr, const Dialog&, SingleDialogObject*> OnDialogComplete;

private:
    void OnUpdate() override;
    void OnPointerUp(const PointerEvent&) override { ManualCompleteDialog(); }

    void Measure();
    float ShowTime() const;
    void Finish();
    Vec2 PlaceBeside(Vec2 speaker);
    void PointTailAt(Vec2 speaker);
    void MakeWayForDrawing();

    Ref<Text> _text;
    Ref<InitTMP> _stringLocalizer;
    Ref<CanvasGroup> _group;
    Ref<RectTransform> _holderRect, _underlay, _balloon;
    Ref<Transform> _tail;

    const Dialog* _dialogInUse = nullptr;
    DialogCanvas::StatePtr _seqState;
    Ref<Object> _parentObject;
    Vec3 _objectExtentsScreen{0.f};
    IVec2 _measuredScreen{0};
    RoutineHandle _completionTimer;
    Sequence _characterFade;
    float _loopTime = 0.f;  ///< Radians of the drift.
    Vec2 _moveVel{0.f};
    bool _isCompleting = false;
    bool _isBelowObject = false;
};

}  // namespace game
