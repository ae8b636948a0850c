/*
 * Turns the text of the dialog data into records with pugixml. ParseDialogs loads the text and
 * walks the sequences in document order; ReadSequence fills one sequence and calls ReadDialog for
 * each of its lines. A missing field keeps the default of its record, so only a text that fails to
 * parse or has no AllDialogs root yields nothing. The strings are copied, so the result outlives
 * both the document and the input.
 */
#include "core/strings/DialogData.h"

#include <algorithm>
#include <array>
#include <pugixml.hpp>

#include "core/Prelude.h"
#include "core/tools/TextTools.h"

namespace game {
namespace {

// ReadEnum turns a position here into the enum's value, so the order must match DialogEventType:
// "Mid2" is at index 2 and becomes value 2.
constexpr std::array<std::string_view, 6> kEventTypeNames = {"Start", "Mid1", "Mid2", "Mid3", "End", "Any"};
constexpr std::array<std::string_view, 2> kBehaviourNames = {"Queue", "Override"};

/// Leaves `value` as it is when the element is absent or names no member.
template <class Enum, size_t Count>
void ReadEnum(pugi::xml_node element, const std::array<std::string_view, Count>& names, Enum& value) {
    if (!element) return;
    // The match is case-sensitive. An element without text gives an empty string, which is also
    // reported as unknown.
    const auto found = std::ranges::find(names, element.child_value());
    if (found == names.end()) {
        Log::Error("[SM] Unknown {} in the dialog data: {}", element.name(), element.child_value());
        return;
    }
    value = static_cast<Enum>(found - names.begin());
}

Dialog ReadDialog(pugi::xml_node element) {
    Dialog dialog;
    // child_value gives an empty string for an absent element, which would wipe out the default
    // speaker; hence the test. An element that is present but empty does clear the name.
    if (const auto speaker = element.child("Speaker")) dialog.Speaker = speaker.child_value();
    dialog.TextId = element.child_value("TextId");
    dialog.Example = element.child_value("Example");
    // The library's own number reader follows the process's regional settings; a decimal comma would cut 1.5 to 1.
    dialog.Duration = TextTools::ParseFloat(element.child_value("Duration")).value_or(dialog.Duration);
    return dialog;
}

DialogSequence ReadSequence(pugi::xml_node element) {
    DialogSequence sequence;
    // pugixml accepts calls on a missing node, so a sequence without "Dialogs" simply gets no
    // lines.
    for (const auto line : element.child("Dialogs").children("Dialog")) sequence.Dialogs.push_back(ReadDialog(line));
    sequence.SequenceId = element.child_value("SequenceId");
    sequence.Level = element.child_value("Level");
    ReadEnum(element.child("EventType"), kEventTypeNames, sequence.EventType);
    ReadEnum(element.child("AnyBehaviour"), kBehaviourNames, sequence.AnyBehaviour);
    return sequence;
}

}  // namespace

std::optional<AllDialogs> ParseDialogs(std::string_view xml) {
    pugi::xml_document document;
    // Trimming drops the white space around a value, so that an enum name on an indented line of
    // its own still matches.
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    const auto root = document.child("AllDialogs");
    if (!result || !root) {
        Log::Error("[SM] Could not read the dialog data: {}", result ? "no AllDialogs element" : result.description());
        return std::nullopt;
    }
    AllDialogs dialogs;
    for (const auto sequence : root.child("DialogSequences").children("DialogSequence")) {
        dialogs.DialogSequences.push_back(ReadSequence(sequence));
    }
    return dialogs;
}

}  // namespace game
