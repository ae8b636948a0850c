/*
 * Turns draw lists into OpenGL ES 3 calls. `Draw` joins the indices of the batches, uploads them
 * with the vertices, and then gives each batch its program, textures, blending and uniforms before
 * drawing it. Programs are linked on first use and kept by the shader's address until the device
 * goes. The constructor leaves one vertex array and its buffers bound, and later uploads rely on
 * that; a context must be current throughout. `BeginFrame` comes before a frame's draws, since it
 * sets their time and restarts their count.
 */
#include "engine/render/GraphicsDevice.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Shader.h"
#include "engine/render/TargetSwitch.h"

namespace engine {
namespace {

// A stage that fails to compile is logged but still returned; linking with it then fails, which is
// how `Link` notices.
GLuint Compile(GLenum stage, const std::string& source, const std::string& name) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 2048> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        Log::Error("Shader {}: {}", name, message.data());
    }
    return shader;
}

/// The linked program, or 0.
GLuint Link(const Shader& shader) {
    const GLuint program = glCreateProgram();
    for (const GLuint stage : {Compile(GL_VERTEX_SHADER, Shader::VertexSource(), "Vertex"),
                               Compile(GL_FRAGMENT_SHADER, shader.Source(), shader.Name())}) {
        glAttachShader(program, stage);
        glDeleteShader(stage);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    Log::Error("Shader {} does not link", shader.Name());
    glDeleteProgram(program);
    return 0;
}

// Reads from the buffer bound to GL_ARRAY_BUFFER at the time of the call, so that must be bound
// first. Integer types are normalised: a colour byte of 255 reaches the shader as 1.0.
void DescribeAttribute(GLuint index, GLint components, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, type, type != GL_FLOAT, sizeof(DrawList::PackedVertex),
                          reinterpret_cast<const void*>(offset));
}

void SetBlend(BlendMode blend) {
    if (blend == BlendMode::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage builds up in a render target: 0.5 over 0.5 gives
    // 0.5 + 0.5 * 0.5 = 0.75, where GL_SRC_ALPHA would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

void SetUniform(GLint location, const Shader::Parameter& parameter, const float* values) {
    switch (parameter.components) {
        case 1: return glUniform1fv(location, parameter.count, values);
        case 2: return glUniform2fv(location, parameter.count, values);
        case 3: return glUniform3fv(location, parameter.count, values);
        default: return glUniform4fv(location, parameter.count, values);
    }
}

}  // namespace

GraphicsDevice::GraphicsDevice() : _white(Texture::FromBitmap(Bitmap({1, 1}, Color::White()))) {
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    using Packed = DrawList::PackedVertex;
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Packed, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Packed, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Packed, color));
    DescribeAttribute(3, 4, GL_FLOAT, offsetof(Packed, uvRect));
    DescribeAttribute(4, 4, GL_FLOAT, offsetof(Packed, perSprite));
    // Rows of pixels are uploaded without padding; at GL's default of 4, a row of 3 bytes would be
    // read as if it took 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
}

GraphicsDevice::~GraphicsDevice() {
    for (const auto& [shader, program] : _programs) glDeleteProgram(program.id);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void GraphicsDevice::BeginFrame(float seconds) {
    _seconds = seconds;
    _drawCalls = 0;
}

void GraphicsDevice::EndFrame() {
    _textures.EndFrame();
}

void GraphicsDevice::Clear(const Surface& surface, Color color) {
    Bind(surface);
    // glClear ignores the viewport, so the scissor is what keeps it inside the surface. It goes
    // off again afterwards, or later draws would be clipped too.
    glEnable(GL_SCISSOR_TEST);
    glScissor(surface.corner.x, surface.corner.y, surface.size.x, surface.size.y);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void GraphicsDevice::Draw(const Surface& surface, const DrawList& list, const glm::mat3x2& worldToClip) {
    if (list.Batches().empty()) return;
    _textures.LoadPicturesOf(list);
    Bind(surface);
    _indices.clear();
    for (const auto& batch : list.Batches())
        _indices.insert(_indices.end(), batch.indices.begin(), batch.indices.end());
    glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(_indices).size_bytes(), _indices.data(), GL_STREAM_DRAW);

    size_t offset = 0;
    for (const auto& batch : list.Batches()) {
        // Moves on before a batch can be skipped, so the ones after it still find their indices.
        // After a first batch of 6 four-byte indices the second starts at byte 24.
        const size_t start = std::exchange(offset, offset + std::span(batch.indices).size_bytes());
        const Program& program = Twin(*batch.bindings->shader);
        if (program.id == 0) continue;
        glUseProgram(program.id);
        glUniformMatrix3x2fv(program.worldToClip, 1, GL_FALSE, &worldToClip[0].x);
        glUniform1f(program.time, _seconds);
        glUniform2f(program.targetSize, surface.size.x, surface.size.y);
        Bind(0, batch.texture, batch.halvings);
        Apply(*batch.bindings, program);
        glDrawElements(GL_TRIANGLES, batch.indices.size(), GL_UNSIGNED_INT, reinterpret_cast<const void*>(start));
        ++_drawCalls;
    }
}

Bitmap GraphicsDevice::Read(const Surface& surface) {
    Bind(surface);
    Bitmap bitmap(surface.size);
    glReadPixels(surface.corner.x, surface.corner.y, surface.size.x, surface.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.Row(0));
    return bitmap;
}

void GraphicsDevice::Finish() {
    glFinish();
}

const GraphicsDevice::Program& GraphicsDevice::Twin(const Shader& shader) {
    // A failed link stays in the map with id 0, so it is tried and logged only once, and `Draw`
    // skips its batches.
    const auto [entry, isNew] = _programs.try_emplace(&shader);
    Program& program = entry->second;
    if (!isNew || (program.id = Link(shader)) == 0) return program;

    const auto locate = [&](const std::string& name) { return glGetUniformLocation(program.id, name.c_str()); };
    program.worldToClip = locate("_WorldToClip");
    program.time = locate("_Time");
    program.targetSize = locate("_TargetSize");
    // Kept in the order of `Uniforms()`, because `Apply` walks both lists in step. A uniform the
    // linker dropped has location -1, which GL ignores when it is set.
    for (const auto& uniform : shader.Uniforms()) program.uniforms.push_back(locate(uniform.name));
    // glUniform1i writes to the program in use. Samplers keep their unit for the program's life,
    // so setting them once is enough: the first gets 1, the second 2, and unit 0 stays free for
    // the batch's own texture.
    glUseProgram(program.id);
    int unit = 0;
    for (const auto& sampler : shader.Samplers()) glUniform1i(locate(sampler), ++unit);
    return program;
}

void GraphicsDevice::Bind(const Surface& surface) {
    const unsigned framebuffer = surface.target ? _textures.FramebufferOf(*surface.target) : 0;
    if (framebuffer != _framebuffer) FinishBeforeSwitchingTarget();
    _framebuffer = framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(surface.corner.x, surface.corner.y, surface.size.x, surface.size.y);
}

void GraphicsDevice::Bind(int unit, const Texture* texture, int halvings) {
    glActiveTexture(GL_TEXTURE0 + unit);
    _textures.Bind(texture ? *texture : *_white, halvings);
}

// Expects the layout that `Material::Refresh` makes, and the program already in use. Values lie
// end to end: for a vec4 and then an array of three floats the pointer moves by 4 and then by 3.
void GraphicsDevice::Apply(const Material::Bindings& bindings, const Program& program) {
    SetBlend(bindings.blend);
    const float* values = bindings.uniforms.data();
    auto location = program.uniforms.begin();
    for (const auto& uniform : bindings.shader->Uniforms()) {
        SetUniform(*location++, uniform, values);
        values += uniform.components * uniform.count;
    }
    int unit = 0;
    for (const Texture* texture : bindings.textures) Bind(++unit, texture);
}

}  // namespace engine
