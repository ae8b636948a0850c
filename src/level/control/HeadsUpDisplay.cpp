/*
 * Forwards each call to the playing canvas that UIDisplayScript holds, looked up afresh every time
 * so that no pointer is kept after the canvas closes.
 */
#include "level/control/HeadsUpDisplay.h"

#include "ui/canvas/UIDisplayScript.h"
#include "ui/hud/PlayingCanvasScript.h"

namespace game::HeadsUpDisplay {

PlayingCanvasScript* Find() {
    return UIDisplayScript::Instance() ? UIDisplayScript::Instance()->GetPlayingCanvasScript() : nullptr;
}

void Open() {
    if (UIDisplayScript::Instance()) UIDisplayScript::Instance()->OpenPlayingCanvas();
}

void Close() {
    if (UIDisplayScript::Instance()) UIDisplayScript::Instance()->ClosePlayingCanvas();
}

void SetAvailable(std::initializer_list<Element> elements, bool available) {
    PlayingCanvasScript* display = Find();
    // One lookup serves the whole list, so an absent display skips all elements.
    if (!display) return;
    for (const Element element : elements) display->SetAvailability(element, available);
}

}  // namespace game::HeadsUpDisplay
