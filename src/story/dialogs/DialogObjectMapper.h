/// Names the objects of a level that speak in one of its dialog sequences.
#pragma once

#include "story/dialogs/DialogCanvas.h"

namespace game {

class DialogObjectMapper : public Component {
public:
    struct DialogObjectMap {
        static void Describe(Fields<DialogObjectMap>& fields);

        std::string SpeakerName;
        Ref<Object> SpeakerObject;
    };

    static void Describe(Fields<DialogObjectMapper>& fields);

    /// The first active mapper for that sequence, if any.
    static DialogObjectMapper* GetMapper(std::string_view dialogSequenceId);

    DialogCanvas::SpeakerMap GetMap() const;
    bool IsDialog(std::string_view id) const { return id == _dialogSequenceId; }
    using Component::GetObject;
    Object* GetObject(std::string_view speaker) const;

private:
    std::string _dialogSequenceId;
    std::vector<DialogObjectMap> _maps;
};

}  // namespace game
