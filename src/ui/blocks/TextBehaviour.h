/// Makes a text in the world rise and fade away.
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace game {

class TextBehaviour : public Component {
public:
    static void Describe(Fields<TextBehaviour>& fields);

    float fadeSpeed = 1.5f;  ///< Seconds until it has gone.
    float textSpeed = 4.f;   ///< World units a second.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace game
