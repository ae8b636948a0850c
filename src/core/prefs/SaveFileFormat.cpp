#include "core/prefs/SaveFileFormat.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

#include "core/tools/TextTools.h"
#include "platform/formats/Crypto.h"

namespace game {
namespace {

namespace Crypto = platform::Crypto;

constexpr std::string_view initVector = "q7wmte2rx8nv3pyu";
constexpr int kKeyIterations = 100;
constexpr size_t kKeySize = 32;

constexpr std::string_view kIntMarker = "INT";
constexpr std::string_view kFloatMarker = "FLOAT";
constexpr std::string_view kStringMarker = "STRING";
constexpr size_t kMarkerCount = 3;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// A deciphered line, or none for one that would not decipher.
using Line = std::optional<std::string>;

/// The last iteration is made twice, the second time with a counter in front, to stretch 20 bytes to a whole key.
std::string DeriveKey(std::string_view password) {
    std::string base(password);
    for (int i = 1; i < kKeyIterations; ++i) base = Crypto::Sha1(base);
    return (Crypto::Sha1(base) + Crypto::Sha1("1" + base)).substr(0, kKeySize);
}

std::string ToText(int value) {
    return std::to_string(value);
}

std::string ToText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value == 0.f ? "0" : fmt::format("{:.7G}", value);
}

const std::string& ToText(const std::string& value) {
    return value;
}

template <class T>
void WriteSection(std::string& text, const SaveFileFormat& format, std::string_view marker,
                  const NamedValues<T>& entries) {
    text += format.Crypt(marker) + '\n';
    for (size_t i = 0; i < entries.Count(); ++i) {
        text += format.Crypt(entries.Names()[i]) + '\n';
        text += format.Crypt(ToText(entries.Values()[i])) + '\n';
    }
}

bool IsMarker(const Line& line) {
    return line == kIntMarker || line == kFloatMarker || line == kStringMarker;
}

template <class T>
bool Append(NamedValues<T>& entries, const std::string& name, const std::optional<T>& value) {
    if (value) entries.Append(name, *value);
    return value.has_value();
}

/// Returns whether the two lines made an entry. Entries outside any section are dropped.
bool TakeEntry(PreferenceLists& lists, std::string_view section, const Line& name, const Line& value) {
    if (!name || !value) return false;
    if (section == kIntMarker) return Append(lists.ints, *name, TextTools::ParseInt(*value));
    if (section == kFloatMarker) return Append(lists.floats, *name, TextTools::ParseFloat(*value));
    if (section == kStringMarker) lists.strings.Append(*name, *value);
    return true;
}

SaveFileFormat::Contents TakeEntries(const std::vector<Line>& lines) {
    SaveFileFormat::Contents contents;
    std::set<std::string_view> markersSeen;
    // A file opens with the int section, which holds all the progress: losing its marker need not lose that too.
    std::string_view section = !lines.empty() && !lines.front() ? kIntMarker : "";

    for (size_t i = 0; i < lines.size();) {
        if (IsMarker(lines[i])) {
            section = *lines[i++];
            markersSeen.insert(section);
        } else if (i + 1 < lines.size() && TakeEntry(contents.lists, section, lines[i], lines[i + 1])) {
            i += 2;
        } else {
            // Damage may have joined or split lines. Among numbers a name is told from a value, so trying each line
            // in turn finds the next entry; among strings only their position tells.
            contents.damaged = true;
            i += section == kStringMarker ? 2 : 1;
        }
    }
    if (markersSeen.size() < kMarkerCount) contents.damaged = true;
    return contents;
}

}  // namespace

SaveFileFormat::SaveFileFormat(std::string_view password) : _key(DeriveKey(password)) {}

std::string SaveFileFormat::Write(const PreferenceLists& lists) const {
    std::string text;
    WriteSection(text, *this, kIntMarker, lists.ints);
    WriteSection(text, *this, kFloatMarker, lists.floats);
    WriteSection(text, *this, kStringMarker, lists.strings);
    return text;
}

SaveFileFormat::Contents SaveFileFormat::Read(std::string_view text) const {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<Line> lines;
    for (const std::string& line : TextTools::Split(text, "\r\n")) {
        if (!line.empty()) lines.push_back(Decrypt(line));
    }
    return TakeEntries(lines);
}

std::string SaveFileFormat::Crypt(std::string_view message) const {
    return Crypto::ToBase64(Crypto::EncryptAes(message, _key, initVector));
}

std::optional<std::string> SaveFileFormat::Decrypt(std::string_view line) const {
    const auto cipher = Crypto::FromBase64(line);
    if (!cipher) return std::nullopt;
    const auto message = Crypto::DecryptAes(*cipher, _key, initVector);
    return message && Crypto::IsUtf8(*message) ? message : std::nullopt;
}

}  // namespace game
