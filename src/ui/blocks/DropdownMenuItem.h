/// One entry of a `BetterDropdown`.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class BetterDropdown;

class DropdownMenuItem : public Component {
public:
    static void Describe(Fields<DropdownMenuItem>& fields);

    void SetText(const std::string& text);
    /// Colours the entry as the current one, or as any other.
    void Highlight();
    void UnHighlight();
    /// Sets the toggle without telling its listeners, and highlights the entry.
    void SetToggle(bool isOn);
    Toggle* GetToggle() const { return _toggle; }

    virtual bool CanCloseOnSelect() const { return true; }
    /// The entry has the focus. It scrolls into view if keys or a gamepad brought the focus here, or if forced.
    virtual void OnSelected(bool value, bool force = false);

    Ref<BetterDropdown> Dropdown;

protected:
    Ref<Text> _text;

private:
    void OnUpdate() override;
    void TintTo(Color colour);
    void ScrollIntoView() const;

    Ref<Toggle> _toggle;
    Ref<Image> _outline;
    bool _usingButtonNav = false;
    Vec2 _prevMousePos{0.f};
};

}  // namespace game
