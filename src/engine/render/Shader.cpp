/*
 * Turns shader text into plain GLSL plus lists of the parameters it declares. Append walks the
 * text line by line: an include is read in its place by recursion, a declaration goes to Declare,
 * and other lines are copied. Declare writes the GLSL for a parameter and files it as a uniform,
 * sampler or per-sprite float. Find keeps what it builds, so a shader's files are read once.
 */
#include "engine/render/Shader.h"

#include <fmt/format.h>

#include <map>
#include <sstream>

#include "engine/base/Resources.h"

namespace engine {
namespace {

std::string Read(const std::string& name, std::string_view extension) {
    std::optional<std::string> text = Resources::ReadText("Shaders/" + name, extension);
    if (!text) throw ResourceError(fmt::format("no shader \"{}{}\"", name, extension));
    return std::move(*text);
}

/// The words and numbers of a declaration: "uniform vec2 _A = vec2(1, 0);" gives uniform, vec2, _A, vec2, 1, 0.
std::istringstream WordsOf(std::string declaration) {
    std::ranges::replace_if(
        declaration, [](char c) { return std::string_view("=(),[]").find(c) != std::string_view::npos; }, ' ');
    return std::istringstream(std::move(declaration));
}

}  // namespace

const Shader& Shader::Find(const std::string& name) {
    static std::map<std::string, Shader> shaders;
    const auto found = shaders.find(name);
    // The shader is built before it is entered, so one that throws leaves no entry. Map nodes stay
    // put, which keeps earlier references valid.
    return found != shaders.end() ? found->second : shaders.emplace(name, Shader(name)).first->second;
}

std::string Shader::VertexSource() {
    return Read("Vertex", ".glsl");
}

// The prelude is copied without passing through Append, so what it declares does not show up in
// the parameter lists.
Shader::Shader(std::string name) : _name(std::move(name)), _source(Read("Prelude", ".glsl")) {
    Append(Read(_name, ".frag"));
}

void Shader::Append(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("#include \"")) {
            const size_t first = line.find('"') + 1;
            Append(Read(line.substr(first, line.rfind('"') - first), ".glsl"));
        } else if (line.starts_with("uniform ") || line.starts_with("per_sprite ")) {
            Declare(line.substr(0, line.find(';')));
        } else {
            _source += line + '\n';
        }
    }
}

void Shader::Declare(const std::string& line) {
    std::istringstream words = WordsOf(line);
    std::string storage, type, constructor;
    Parameter parameter;
    words >> storage >> type >> parameter.name;
    if (type.starts_with("vec")) parameter.components = std::clamp(type.back() - '0', 2, 4);
    if (line.find('[') != line.npos) words >> parameter.count;
    // A vector's default repeats its type: of "vec2(1, 0)" this takes "vec2", leaving 1 and 0 for
    // the loop. Without a default the reads fail and the zeros stay.
    if (parameter.components > 1) words >> constructor;
    for (int i = 0; i < parameter.components; ++i) words >> parameter.initial[i];

    if (storage == "per_sprite") {
        if (type != "float" || _perSprite.size() == kMaxPerSprite) {
            throw ResourceError(fmt::format("shader {}: no room in the vertices for {}", _name, parameter.name));
        }
        _source += fmt::format("#define {} vPerSprite[{}]\n", parameter.name, _perSprite.size());
        _perSprite.push_back(parameter);
        return;
    }
    // GLSL ES allows no default on a uniform, so it is cut off here and survives only in
    // `initial`.
    _source += line.substr(0, line.find('=')) + ";\n";
    if (type == "sampler2D") {
        _samplers.push_back(parameter.name);
    } else {
        _uniforms.push_back(parameter);
    }
}

}  // namespace engine
