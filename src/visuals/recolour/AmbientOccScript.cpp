/*
 * Recolours the object's sprite on request, unless the serialised `allowColorOverwrite` turns that
 * off; the sprite renderer is looked up once, on creation.
 */
#include "visuals/recolour/AmbientOccScript.h"

#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(AmbientOccScript, LevelSerializable);

void AmbientOccScript::Describe(Fields<AmbientOccScript>& fields) {
    fields.Add("allowColorOverwrite", &AmbientOccScript::allowColorOverwrite);
}

void AmbientOccScript::ChangeColor(Color color) {
    if (!allowColorOverwrite) return;
    if (!rend) return Log::Info("Sprite Renderer not found!");
    rend->SetColor(color);
}

}  // namespace game
