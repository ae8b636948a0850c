/*
 * Reads, writes and lists whole files, in binary so that the bytes stay as they are.
 */
#include "common/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tools {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

void WriteFile(const fs::path& file, std::string_view content) {
    // Comparing sizes first saves reading a file that must differ. An untouched file keeps its
    // timestamp.
    if (fs::exists(file) && fs::file_size(file) == content.size() && ReadFile(file) == content) return;
    // A bare file name has an empty parent, which is no folder to create.
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Without the flush, a failed write could surface only in the destructor, which reports
    // nothing.
    out << content << std::flush;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    // A missing folder counts as an empty one.
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace tools
