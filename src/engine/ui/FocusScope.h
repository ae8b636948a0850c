/// Keeps the focus among the controls below its object, so that keyboard and gamepad always have one to act on.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Selectable;

/// Put one on every menu and pop-up. The scope that was switched on last, of those that have a usable control, holds
/// the focus; when it goes, the focus returns to where it was in the scope before.
class FocusScope final : public Component {
public:
    static void Describe(Fields<FocusScope>& fields);

    /// For the event system, once a frame.
    static void KeepFocus();

    Ref<Selectable> First;  ///< Where the focus starts. Without it, the first control in the tree.

private:
    void OnEnable() override;
    void OnDisable() override;
    /// False when there is nothing here to give the focus to.
    bool TakeFocus();

    Ref<Selectable> _last;
};

}  // namespace engine
