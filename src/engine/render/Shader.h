/// A fragment shader from resources/Shaders, and the parameters it declares.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Shader files are GLSL ES 3.00, read after Shaders/Prelude.glsl, with three additions, each on a line of its own:
///
///     #include "Wipe"                        Shaders/Wipe.glsl
///     uniform vec2 _Speed = vec2(1, 0);      a default value
///     per_sprite float _YOffset = -0.3;      travels in the vertices, so sprites that differ in it still batch
///
/// Parameters are floats, vectors, arrays of floats and samplers. A shader has at most four per-sprite floats.
class Shader {
public:
    struct Parameter {
        std::string name;
        int components = 1;  ///< 1 to 4.
        int count = 1;       ///< More for an array.
        Vec4 initial{0.f};
    };

    static constexpr size_t kMaxPerSprite = 4;

    /// The shader "Shaders/<name>.frag", which lives for the rest of the run. Throws when there is none.
    static const Shader& Find(const std::string& name);
    /// What all fragment shaders are linked with.
    static std::string VertexSource();

    const std::string& Name() const { return _name; }
    /// Plain GLSL.
    const std::string& Source() const { return _source; }
    const std::vector<Parameter>& Uniforms() const { return _uniforms; }
    const std::vector<Parameter>& PerSprite() const { return _perSprite; }
    /// Besides the picture being drawn.
    const std::vector<std::string>& Samplers() const { return _samplers; }

private:
    explicit Shader(std::string name);
    void Append(const std::string& text);
    void Declare(const std::string& line);

    std::string _name;
    std::string _source;
    std::vector<Parameter> _uniforms;
    std::vector<Parameter> _perSprite;
    std::vector<std::string> _samplers;
};

}  // namespace engine
