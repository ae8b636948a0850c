/// Base of the screens that open over the settings drawer and offer the languages. Leaving one resumes the game.
#pragma once

#include "ui/canvas/CanvasBase.h"

namespace game {

class BetterDropdown;

/// The template has the texts "Panel/HeadingText" and, somewhere below it, "Panel/ResumeButton".
class DrawerPage : public CanvasBase {
public:
    static void Describe(Fields<DrawerPage>& fields);

    void OnClickResume();

    bool IsOtherInputAllowed() const override { return false; }

protected:
    void OnStart() override;
    /// At the start, and whenever the language changes.
    virtual void ShowTexts();
    static void BuildLanguageMenu(BetterDropdown& list);
    void SetBlockerAlpha(float alpha);

private:
    Event<> _onClose;
    bool _closing = false;
};

}  // namespace game
