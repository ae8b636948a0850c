/// Base of the shield and the freeze totem: a bee takes the top off the plinth, and a checkpoint can put it back.
#pragma once

#include "actors/GlowingObject.h"
#include "level/objects/IRestartable.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// The child "Top" is the thing itself, and its own children go with it. The particles "Burst" mark its taking.
class PlinthPickup : public GlowingObject, public IRestartable {
public:
    struct State : BaseRestartState {
        bool _colEnabled;
        bool _srEnabled;
    };

    static void Describe(Fields<PlinthPickup>& fields);

    void BeginPlay() override;
    bool IsLying() const;

protected:
    void OnCreate() override;

    void Take();
    /// Now and then a bee remarks on what it has picked up: with this chance, if nobody is talking.
    bool MayRemark(float chance) const;
    State Snapshot() const;
    void ReturnTo(const State& state);

    Ref<SpriteRenderer> sr;
    Ref<Collider> col;

private:
    void ShowTop(bool shown);

    bool _canShowDialog = true;
};

}  // namespace game
