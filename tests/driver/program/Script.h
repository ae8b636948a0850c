/// A driver script, read into lines of words.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace driver {

/// A command and its arguments. The accessors throw when an argument is not what the command needs.
struct Line {
    std::filesystem::path file;
    int number = 0;
    std::string text;  ///< As written, for messages.
    std::string command;
    std::vector<std::string> arguments;

    float Number(size_t index) const;
    /// A number that is not negative; `fallback` when the line ends before it.
    float Seconds(size_t index, float fallback = 0.f) const;
    engine::Vec2 Point(size_t index) const { return {Number(index), Number(index + 1)}; }
    /// Another script, named relative to this one.
    std::filesystem::path Script(size_t index) const { return file.parent_path() / arguments.at(index); }
    /// The arguments from `index` on, joined by single spaces.
    std::string Rest(size_t index) const;
    /// "file:number: text"
    std::string Describe() const;
};

/// Words are separated by spaces, "double quotes" keep one together, and # starts a comment.
/// Throws when the file cannot be read.
std::vector<Line> ReadScript(const std::filesystem::path& file);

}  // namespace driver
