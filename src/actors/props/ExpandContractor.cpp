/*
 * Loops the object's scale between two sizes and moves the mesh between sorting layers: the
 * default one while it pulses, the one over the UI once stopped. OnStart has to fetch the renderer
 * before either action is used.
 */
#include "actors/props/ExpandContractor.h"

#include "core/constants/SortingLayers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

constexpr int kSortingOrder = 900;

}  // namespace

REGISTER_COMPONENT(ExpandContractor);

void ExpandContractor::Describe(Fields<ExpandContractor>& fields) {
    fields.Add("_maxSize", &ExpandContractor::_maxSize)
        .Add("_minSize", &ExpandContractor::_minSize)
        .Add("_maxDuration", &ExpandContractor::_maxDuration)
        .Add("_minDuration", &ExpandContractor::_minDuration)
        .Action("StartSequence", &ExpandContractor::StartSequence)
        .Action("Stop", &ExpandContractor::Stop);
}

void ExpandContractor::OnStart() {
    _meshRenderer = Get<MeshRenderer>();
    StartSequence();
}

void ExpandContractor::StartSequence() {
    // Ends an earlier loop, so that two never fight over the scale. It also lifts the mesh over
    // the UI, which is why the default layer is set after it.
    Stop();
    _meshRenderer->SetSortingLayer(SortingLayers::DEFAULT);
    // Each round ends at the smallest size, so starting there makes the loop join without a jump.
    GetTransform()->SetLocalScale(_minSize);
    _sequence = Tweens::Sequence(this)
                    .Append(Tweens::Scale(GetTransform(), _maxSize, _maxDuration))
                    .Append(Tweens::Scale(GetTransform(), _minSize, _minDuration))
                    .SetLoops(kForever);
}

void ExpandContractor::Stop() {
    _meshRenderer->SetSortingLayer(SortingLayers::OVERUI);
    _meshRenderer->SetSortingOrder(kSortingOrder);
    _sequence.Kill();
}

}  // namespace game
