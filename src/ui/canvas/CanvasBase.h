/// Base of every screen's component.
#pragma once

#include "level/objects/IngameInitializable.h"

namespace game {

class CanvasBase : public IngameInitializable {
public:
    void OnInitialize() override {}
    void OnPostRestart() override {}

    /// False blocks all other input for as long as the screen is open.
    virtual bool IsOtherInputAllowed() const = 0;

protected:
    /// Ties the screen's canvas to the current main camera.
    void TakeMainCamera();
    /// Closes the screen under the key that it was opened with. It is destroyed when this returns.
    void CloseSelf();
};

/// A screen with no behaviour of its own.
class GenericCanvas : public CanvasBase {
public:
    static void Describe(Fields<GenericCanvas>& fields);

    bool IsOtherInputAllowed() const override { return _otherInputAllowed; }

private:
    bool _otherInputAllowed = false;
};

}  // namespace game
