/*
 * Gives the authoring tools helpers for folders, numbered file names and whole-file text, with
 * read and write failures handed back as a reason to show.
 */
#include "devtools/ToolFiles.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

namespace game::ToolFiles {
namespace {

constexpr size_t kLongestLevelName = 64;

// For "shot12_3.png" this gives 12 and stops at the underscore. A run too large for an int is held
// at the largest int; capping at each digit keeps the long long itself from overflowing.
std::optional<int> FirstNumberIn(std::string_view name) {
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const auto first = std::ranges::find_if(name, digit);
    if (first == name.end()) return std::nullopt;
    long long number = 0;
    for (auto it = first; it != name.end() && digit(*it); ++it) {
        number = std::min<long long>(number * 10 + (*it - '0'), std::numeric_limits<int>::max());
    }
    return static_cast<int>(number);
}

}  // namespace

std::filesystem::path WorkFolder() {
    return std::filesystem::current_path() / "Ignored";
}

std::filesystem::path ScreenshotFolder() {
    return std::filesystem::current_path() / "Screenshots";
}

int GetLastFileNumber(const std::filesystem::path& folder) {
    int last = -1;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        if (const std::optional<int> number = FirstNumberIn(entry.path().filename().string())) {
            last = std::max(last, *number);
        }
    }
    return last;
}

std::optional<std::string> WriteText(const std::filesystem::path& file, std::string_view text) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) return fmt::format("cannot make {}: {}", file.parent_path().string(), error.message());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    // Tested after closing, since buffered text may fail to reach the disk only then. A file that
    // never opened fails here as well.
    if (!out) return fmt::format("cannot write {}", file.string());
    return std::nullopt;
}

ReadResult ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, fmt::format("there is no {}", file.string())};
    std::ostringstream text;
    // An empty file marks this stream as failed, but not the file's, so it comes back as an empty
    // text and not as an error.
    text << in.rdbuf();
    if (in.bad()) return {std::nullopt, fmt::format("cannot read {}", file.string())};
    return {text.str(), {}};
}

bool IsLevelName(std::string_view name) {
    if (name.empty() || name.size() > kLongestLevelName || name.front() == '.' || name.front() == ' ') return false;
    // No slash, backslash or colon can pass, so "a/b" is refused, and the ban on a leading dot
    // turns away "..".
    return std::ranges::all_of(name, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == ' ';
    });
}

}  // namespace game::ToolFiles
