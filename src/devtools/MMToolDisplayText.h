/// The map painter's words on the screen: the mode just chosen, the outcome of a save, the help panel and a status
/// line that always shows the mode, the painting's size, the undo depth and the painting's fingerprint.
#pragma once

#include "core/Singleton.h"

namespace engine {
class Text;
}

namespace game {

class MMToolDisplayText : public Singleton<MMToolDisplayText> {
public:
    static void Describe(Fields<MMToolDisplayText>& fields);

    /// Shows the text at once and fades it out over a second.
    void FlashText(const std::string& text);
    /// The same, after a second's pause. A failure shows in the warning colour and stays twice as long.
    void FlashSaveText(const std::string& text, bool isFailure = false);
    void SetHelpText(const std::string& text);
    void ToggleHelpText();
    bool IsHelpOn() const { return _isHelpOn; }
    void SetStatusText(const std::string& text);
    /// Beside the grid in a wide window; below it, side by side, in an upright one.
    void ArrangePanels(bool upright, Object* colourPicker);

private:
    void OnStart() override;

    Ref<Text> _toolText;
    Ref<Text> _saveText;
    Ref<Text> _helpText;
    Ref<Object> _helpTextPanel;
    Ref<Text> _statusText;
    bool _isHelpOn = false;
};

}  // namespace game
