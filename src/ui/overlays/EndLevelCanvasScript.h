/// The accounts at the end of a stage: what was collected and used, the bonus, and the profit, one tap at a time.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class EndLevelCanvasScript : public Component {
public:
    enum class UIElements { NEXTLVL, REPLAYLVL };

    static void Describe(Fields<EndLevelCanvasScript>& fields);

    void ShowEndLevelScreen(int startingValue, int broInterest, int interestRate, int profit);
    void SetAvailabilty(UIElements button, bool availability);
    /// Fades the lines from `n` up to, but not including, `m`.
    Sequence FadeLines(int n, int m, float endValue, float duration);
    void OnNextLevelButtonPress();
    void RestartLevel();

private:
    void OnCreate() override;
    void OnUpdate() override;
    Routine Account();
    void SetLine(int index, const std::string& label, const std::string& value);
    void CountUpBy(int amount);

    /// Four values, each with a canvas group and its label as first child. The last is the running total.
    std::vector<Ref<Text>> linesText;
    Ref<Object> broField, interestText;
    Ref<Button> nextLvlButton, replayLvlButton;
    float fadeInSpeed = 2.f;  ///< Seconds.

    int displayBlanc = 0;
    int displayStartingBlanc = 0;
    int intPerbro = 0;
    bool textChanging = false;
};

}  // namespace game
