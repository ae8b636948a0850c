/*
 * Looks resource paths up in an ordered list of root folders, where the first root that has the
 * file wins. The roots are chosen once, from where the running program lies: either the installed
 * data folder or two folders of a source tree. Reading text, parsing JSON and listing all go
 * through these roots and refuse unsafe paths.
 */
#include "engine/base/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace engine::Resources {
namespace {

namespace fs = std::filesystem;

fs::path ProgramFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

fs::path InstalledFolder() {
    return ProgramFolder().parent_path() / "share" / "huemend";
}

fs::path FindProjectFolder() {
    if (fs::exists(InstalledFolder() / "project.json")) return {};
    // The walk stops at the file system's root, which is its own parent and would otherwise keep
    // the loop going for ever.
    for (fs::path folder = ProgramFolder(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / "resources" / "project.json")) return folder;
    }
    return {};
}

std::vector<fs::path>& Roots() {
    static std::vector<fs::path> roots =
        ProjectFolder().empty() ? std::vector{InstalledFolder()}
                                : std::vector{ProjectFolder() / "build" / "data", ProjectFolder() / "resources"};
    return roots;
}

}  // namespace

const fs::path& ProjectFolder() {
    static const fs::path folder = FindProjectFolder();
    return folder;
}

void AddRoot(const fs::path& folder) {
    // Adding a known folder again moves it to the front instead of listing it twice.
    std::erase(Roots(), folder);
    Roots().insert(Roots().begin(), folder);
}

bool IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != path.npos || path.find('\0') != path.npos) {
        return false;
    }
    const fs::path parts(path);
    // Compares whole path parts, so "a..b" passes while "a/../b" is refused, although it would end
    // up inside.
    return std::ranges::none_of(parts, [](const fs::path& part) { return part == ".."; });
}

std::optional<fs::path> Find(std::string_view path, std::string_view extension) {
    const std::string name = fmt::format("{}{}", path, extension);
    if (!IsSafePath(name)) return std::nullopt;
    for (const fs::path& root : Roots()) {
        std::error_code ignored;
        if (fs::is_regular_file(root / name, ignored)) return root / name;
    }
    return std::nullopt;
}

std::optional<std::string> ReadText(std::string_view path, std::string_view extension) {
    std::optional<fs::path> file = Find(path, extension);
    for (const char* usual : {".json", ".csv", ".xml", ".txt"}) {
        // Each extension is tried in all roots before the next one, so a .json in the last root
        // beats a .csv in the first.
        if (!file && extension.empty()) file = Find(path, usual);
    }
    if (!file) return std::nullopt;
    const std::ifstream stream(*file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    return std::move(contents).str();
}

Json ReadJson(std::string_view path) {
    const std::optional<std::string> text = ReadText(path, ".json");
    if (!text) throw ResourceError(fmt::format("{}.json: no such resource", path));
    try {
        return Json::parse(*text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& fault) {
        throw ResourceError(fmt::format("{}.json: {}", path, fault.what()));
    }
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    if (!IsSafePath(folder)) return {};
    // The set sorts the paths and merges a file that several roots share.
    std::set<std::string> paths;
    for (const fs::path& root : Roots()) {
        // With an error code, a root that lacks the folder gives an empty range instead of
        // throwing.
        std::error_code absent;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            if (entry.path().extension() != extension) continue;
            paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace engine::Resources
