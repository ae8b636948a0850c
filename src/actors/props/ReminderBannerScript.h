/// Shows a hint on a banner whenever the player has idled for a while, until the bees first walk.
#pragma once

#include "level/objects/LevelSerializable.h"

namespace game {

class ReminderBannerScript : public LevelSerializable {
public:
    static void Describe(Fields<ReminderBannerScript>& fields);

    std::string reminderText;  ///< Shown as it stands, untranslated.
    float remindTime = 7.f;    ///< Seconds of idling.
    float ShowTime = 3.f;

private:
    void OnUpdate() override;

    bool _canRemind = true;
    Ref<Object> _reminderText;  ///< The banner, while it shows.
};

}  // namespace game
