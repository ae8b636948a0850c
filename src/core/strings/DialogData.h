/// The records of dialogs.xml: who says which string, in which order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// When a sequence is meant to play. A note for the authors; the game goes by the sequence's id.
enum class DialogEventType { Start, Mid1, Mid2, Mid3, End, Any };

/// Whether a sequence waits its turn or is shown at once, beside whatever else is being said.
enum class DialogBehaviour { Queue, Override };

/// One speech bubble.
struct Dialog {
    std::string Speaker = "Doda";
    std::string TextId;     ///< The name of a qm_string.
    std::string Example;    ///< For the authors.
    float Duration = -1.f;  ///< Seconds on screen; 0 or less goes by the length of the text.
};

struct DialogSequence {
    std::vector<Dialog> Dialogs;
    std::string SequenceId;
    std::string Level;  ///< For the authors.
    DialogEventType EventType = DialogEventType::Any;
    DialogBehaviour AnyBehaviour = DialogBehaviour::Queue;
};

struct AllDialogs {
    std::vector<DialogSequence> DialogSequences;
};

/// Reads the dialog data. A text that is not such a document is logged and gives nothing.
std::optional<AllDialogs> ParseDialogs(std::string_view xml);

}  // namespace game
