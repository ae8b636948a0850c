/// Plays at random, to find what no script thought of, and then shows that the map can still be reached.
#pragma once

#include <random>

#include "driver/program/Session.h"

namespace driver {

class Monkey {
public:
    /// Its dice are its own, so that it does not disturb the game's.
    Monkey(Session& session, unsigned seed) : _session(session), _hands(session.GetHands()), _dice(seed) {}

    void Play(float seconds);
    /// Backs out of whatever is open, as a lost player would. Throws when that never leads to the map.
    void FindTheMap();

private:
    void Act();
    void Scribble();
    void DrawForABee();
    void ObeyTutorial();
    void ClickAButton();
    void PressAKey();
    void PressAPadButton();
    void LeanTheStick();
    void HoldOnABee();
    void Resize();
    void LookAway();

    void Stroke(const std::vector<engine::Vec2>& screenPoints);
    void Tap(const std::string& keys);
    bool ClickFirstOf(std::initializer_list<const char*> objects);
    engine::Vec2 AnywhereOnScreen();
    float Roll(float from, float to) { return std::uniform_real_distribution(from, to)(_dice); }

    template <class Items>
    const auto& Pick(const Items& items) {
        return items[_dice() % items.size()];
    }

    Session& _session;
    Hands& _hands;
    std::mt19937 _dice;
};

}  // namespace driver
