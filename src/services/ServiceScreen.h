/// Base of the screens that a service lays over whatever scene is open.
#pragma once

#include "ui/canvas/CanvasBase.h"

namespace game {

/// Blocks other input while it is open, and closes on "Cancel".
class ServiceScreen : public CanvasBase {
public:
    static void Describe(Fields<ServiceScreen>& fields);

    bool IsOtherInputAllowed() const override { return false; }
    /// What the close button and "Cancel" do.
    virtual void Dismiss() { Close(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void Close();
};

}  // namespace game
