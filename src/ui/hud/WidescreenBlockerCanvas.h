/// Closes off the sides of a wide screen, so that a picture story keeps its upright frame.
#pragma once

#include "ui/canvas/CanvasBase.h"

namespace engine {
class Image;
}

namespace game {

class WidescreenBlockerCanvas : public CanvasBase {
public:
    static constexpr char kKey[] = "WidescreenBlockerCanvas";

    static void Describe(Fields<WidescreenBlockerCanvas>& fields);

    bool IsOtherInputAllowed() const override { return true; }

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Image> _hexLeft, _hexRight;
};

}  // namespace game
