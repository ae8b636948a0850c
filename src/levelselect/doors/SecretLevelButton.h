/// A plain button that loads one named level, with no story and no lock.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/ui/Handlers.h"

namespace engine {
class Text;
}

namespace game {

class SecretLevelButton : public Component, public PointerHandler {
public:
    static void Describe(Fields<SecretLevelButton>& fields);

    const std::string& DisplayName() const { return _displayName; }
    void SetDisplayName(const std::string& name);
    void OnPointerUp(const PointerEvent& event) override;

    std::string LevelName;

private:
    void OnCreate() override { SetDisplayName(_displayName); }

    std::string _displayName;
    Ref<Text> _displayText;
};

}  // namespace game
