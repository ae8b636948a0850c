/*
 * Searches the scene for the component whose stored sequence id matches, and turns its rows of
 * name and object into a speaker map or looks up a single row.
 */
#include "story/dialogs/DialogObjectMapper.h"

#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(DialogObjectMapper);

void DialogObjectMapper::DialogObjectMap::Describe(Fields<DialogObjectMap>& fields) {
    fields.Add("SpeakerName", &DialogObjectMap::SpeakerName).Add("SpeakerObject", &DialogObjectMap::SpeakerObject);
}

void DialogObjectMapper::Describe(Fields<DialogObjectMapper>& fields) {
    fields.Add("_dialogSequenceId", &DialogObjectMapper::_dialogSequenceId).Add("_maps", &DialogObjectMapper::_maps);
}

DialogObjectMapper* DialogObjectMapper::GetMapper(std::string_view dialogSequenceId) {
    // The scene is searched anew at each call and nothing is cached.
    for (DialogObjectMapper* mapper : World::FindAll<DialogObjectMapper>()) {
        if (mapper->IsDialog(dialogSequenceId)) return mapper;
    }
    return nullptr;
}

DialogCanvas::SpeakerMap DialogObjectMapper::GetMap() const {
    DialogCanvas::SpeakerMap speakers;
    // Of two rows with the same name emplace keeps the first, which agrees with the search in
    // GetObject.
    for (const DialogObjectMap& entry : _maps) speakers.emplace(entry.SpeakerName, entry.SpeakerObject);
    return speakers;
}

Object* DialogObjectMapper::GetObject(std::string_view speaker) const {
    const auto found = std::ranges::find(_maps, speaker, &DialogObjectMap::SpeakerName);
    return found == _maps.end() ? nullptr : found->SpeakerObject.Get();
}

}  // namespace game
