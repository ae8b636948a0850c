/*
 * Lights up the things that a bee's pen tip touches while a path is being drawn. Trigger contacts
 * fill one list of highlighted things, which keep glowing after the pen has left them, until
 * DeactivateHighlighted puts them all out. The same contacts track whether the pen is on a yellow
 * crystal, and a path released there may trigger a tutorial hint.
 */
#include "level/goals/FeedbackScript.h"

#include "actors/bees/BeeScript.h"
#include "core/constants/Tags.h"
#include "core/tools/GeneralTools.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "level/objects/IHighlightable.h"
#include "story/tutorials/IntroManager.h"

namespace game {
namespace {

/// This level says the same in a dialog of its own.
constexpr std::string_view kLevelWithoutReminder = "1-4";

}  // namespace

REGISTER_COMPONENT(FeedbackScript);

void FeedbackScript::OnCreate() {
    col2d = Get<CircleCollider>();
}

void FeedbackScript::OnStart() {
    bee = GetObject()->GetInParents<BeeScript>();
    bee->OnDrawReleased.Subscribe(this, &FeedbackScript::OnDrawReleasedBee);
    beeCol2d = bee->Get<CircleCollider>();
    col2d->Radius = beeCol2d->Radius;
    col2d->Offset = beeCol2d->Offset;
    col2d->SetEnabled(false);
}

void FeedbackScript::OnTriggerEnter(engine::Collider& other) {
    const std::string& tag = other.GetObject()->Tag();
    if (!bee || bee->IsMoving || tag == Tags::BLUE || tag == Tags::RED) return;
    // For a blue bee, REDRESOURCE stays dark while RESOURCE, the yellow crystal, still lights up.
    if (tag != (bee->IsBlue() ? std::string_view(Tags::REDRESOURCE) : Tags::BLUERESOURCE)) {
        ActivateHighlight(other.GetObject());
    }
    if (tag == Tags::RESOURCE) touchingYellowCrystal = true;
}

void FeedbackScript::OnTriggerExit(engine::Collider& other) {
    if (other.GetObject()->Tag() == Tags::RESOURCE) touchingYellowCrystal = false;
}

void FeedbackScript::ActivateHighlight(Object* target) {
    for (IHighlightable* highlightable : target->GetAll<IHighlightable>()) {
        highlightable->OnHighlight();
        // The object is told on each touch, but listed once however often the pen returns.
        if (std::ranges::count(highlighted, Ref(highlightable)) == 0) highlighted.emplace_back(highlightable);
    }
}

void FeedbackScript::DeactivateHighlighted() {
    // The list is emptied before the calls, and things destroyed since their touch are skipped.
    for (IHighlightable* highlightable : std::exchange(highlighted, {})) {
        if (highlightable) highlightable->OnUnHighlight();
    }
}

void FeedbackScript::OnDrawReleasedBee(BeeScript* /*releasedBee*/) {
    if (!touchingYellowCrystal || GeneralTools::GetLoadedLevelName() == kLevelWithoutReminder) return;
    const auto intro = IntroManager::Instance();
    if (!intro || intro->HasIntrosInQueue()) return;
    intro->TriggerIntroEvent(IntroManager::IntroTriggerEvent::DRAWTOYELLOWCRYSTAL, /*onlyHappenOnce=*/true);
}

}  // namespace game
