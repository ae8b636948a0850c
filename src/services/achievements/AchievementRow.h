/// One line of the achievements view: a badge that is gold once earned, and a bar while it is on the way.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

class AchievementRow : public Component {
public:
    static void Describe(Fields<AchievementRow>& fields);

private:
    void OnStart() override;
    void Show(bool completed, double percent);

    std::string _achievement;  ///< The name of an `AchievementId`.
    Ref<Object> _earnedBadge;
    Ref<Image> _progress;  ///< Filled, inside the object that is its track.
};

}  // namespace game
