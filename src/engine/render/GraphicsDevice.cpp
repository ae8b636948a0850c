#include "engine/render/GraphicsDevice.h"

#include <GLES3/gl3.h>

#include <bit>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

/// Pictures from files beyond this are dropped, oldest first. Without a graphics card they fill main memory.
constexpr size_t kPictureBudgetBytes = size_t{64} << 20;
/// A picture drawn this recently stays even over the budget, so that a busy scene never reloads in a loop.
constexpr long kRecentFrames = 2;
/// Deeper levels would blend a sprite with its neighbours on the atlas.
constexpr int kDeepestMipmap = 3;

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

void DescribeAttribute(GLuint index, GLint components, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, type, type != GL_FLOAT, sizeof(DrawList::PackedVertex),
                          reinterpret_cast<const void*>(offset));
}

void SetBlend(BlendMode blend) {
    if (blend == BlendMode::Opaque) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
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

void UploadFile(const Texture& texture) {
    Bitmap bitmap;
    try {
        bitmap = Bitmap::LoadPng(texture.File());
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        bitmap = Bitmap({1, 1});
    }
    const IVec2 size = bitmap.Size();
    const int levels = std::min<int>(kDeepestMipmap + 1, std::bit_width<unsigned>(std::max(size.x, size.y)));
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    for (int level = 0; level < levels; ++level) {
        if (level > 0) bitmap = bitmap.Halved();
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, bitmap.Size().x, bitmap.Size().y, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.Row(0));
    }
    // Blending two levels would double the cost of every sprite on a machine that draws in software.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

/// Gives the bound texture its storage and sampling rules.
void Allocate(const Texture& texture) {
    const GLint wrap = texture.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (texture.GetKind() == Texture::Kind::File) return UploadFile(texture);

    const bool coverage = texture.GetKind() == Texture::Kind::Coverage;
    glTexStorage2D(GL_TEXTURE_2D, 1, coverage ? GL_R8 : GL_RGBA8, texture.Size().x, texture.Size().y);
    if (!coverage) return;
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

/// Leaves the bindings as it found them, because a target may first be met in the middle of drawing into another.
GLuint MakeClearFramebuffer(GLuint texture) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glClearColor(0.f, 0.f, 0.f, 0.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    return framebuffer;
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
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
}

GraphicsDevice::~GraphicsDevice() {
    for (const auto& [texture, twin] : _textures) Free(twin);
    for (const auto& [shader, program] : _programs) glDeleteProgram(program.id);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void GraphicsDevice::BeginFrame(float seconds) {
    _seconds = seconds;
    _drawCalls = 0;
    ++_frame;
}

void GraphicsDevice::EndFrame() {
    size_t bytes = 0;
    auto oldest = _textures.end();
    for (auto entry = _textures.begin(); entry != _textures.end();) {
        const DeviceTexture& twin = entry->second;
        if (twin.owner.expired()) {
            Free(twin);
            entry = _textures.erase(entry);
            continue;
        }
        bytes += twin.reloadableBytes;
        if (twin.reloadableBytes > 0 && (oldest == _textures.end() || twin.lastFrame < oldest->second.lastFrame)) {
            oldest = entry;
        }
        ++entry;
    }
    if (bytes > kPictureBudgetBytes && oldest->second.lastFrame + kRecentFrames < _frame) {
        Free(oldest->second);
        _textures.erase(oldest);
    }
}

void GraphicsDevice::Clear(const Surface& surface, Color color) {
    Bind(surface);
    glEnable(GL_SCISSOR_TEST);
    glScissor(surface.corner.x, surface.corner.y, surface.size.x, surface.size.y);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void GraphicsDevice::Draw(const Surface& surface, const DrawList& list, const glm::mat3x2& worldToClip) {
    if (list.Batches().empty()) return;
    Bind(surface);
    _indices.clear();
    for (const auto& batch : list.Batches())
        _indices.insert(_indices.end(), batch.indices.begin(), batch.indices.end());
    glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(_indices).size_bytes(), _indices.data(), GL_STREAM_DRAW);

    size_t offset = 0;
    for (const auto& batch : list.Batches()) {
        const size_t start = std::exchange(offset, offset + std::span(batch.indices).size_bytes());
        const Program& program = Twin(*batch.bindings->shader);
        if (program.id == 0) continue;
        glUseProgram(program.id);
        glUniformMatrix3x2fv(program.worldToClip, 1, GL_FALSE, &worldToClip[0].x);
        glUniform1f(program.time, _seconds);
        glUniform2f(program.targetSize, surface.size.x, surface.size.y);
        Bind(0, batch.texture);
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

GraphicsDevice::DeviceTexture& GraphicsDevice::Twin(const Texture& texture) {
    DeviceTexture& twin = _textures[&texture];
    if (twin.owner.expired()) {  // New, or left by a dead texture that had the same address.
        Free(twin);
        twin = {.owner = texture.weak_from_this()};
        glGenTextures(1, &twin.id);
        glBindTexture(GL_TEXTURE_2D, twin.id);
        Allocate(texture);
        if (texture.GetKind() == Texture::Kind::RenderTarget) twin.framebuffer = MakeClearFramebuffer(twin.id);
        if (texture.GetKind() == Texture::Kind::File) {
            twin.reloadableBytes = sizeof(Rgba8) * texture.Size().x * texture.Size().y * 4 / 3;
        }
    }
    if (twin.revision != texture.Revision() && !texture.Bytes().empty()) {
        glBindTexture(GL_TEXTURE_2D, twin.id);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Size().x, texture.Size().y,
                        texture.BytesPerPixel() == 1 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.Bytes().data());
        twin.revision = texture.Revision();
    }
    twin.lastFrame = _frame;
    return twin;
}

const GraphicsDevice::Program& GraphicsDevice::Twin(const Shader& shader) {
    const auto [entry, isNew] = _programs.try_emplace(&shader);
    Program& program = entry->second;
    if (!isNew || (program.id = Link(shader)) == 0) return program;

    const auto locate = [&](const std::string& name) { return glGetUniformLocation(program.id, name.c_str()); };
    program.worldToClip = locate("_WorldToClip");
    program.time = locate("_Time");
    program.targetSize = locate("_TargetSize");
    for (const auto& uniform : shader.Uniforms()) program.uniforms.push_back(locate(uniform.name));
    glUseProgram(program.id);
    int unit = 0;
    for (const auto& sampler : shader.Samplers()) glUniform1i(locate(sampler), ++unit);
    return program;
}

void GraphicsDevice::Bind(const Surface& surface) {
    glBindFramebuffer(GL_FRAMEBUFFER, surface.target ? Twin(*surface.target).framebuffer : 0);
    glViewport(surface.corner.x, surface.corner.y, surface.size.x, surface.size.y);
}

void GraphicsDevice::Bind(int unit, const Texture* texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Twin(texture ? *texture : *_white).id);
}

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

void GraphicsDevice::Free(const DeviceTexture& texture) {
    glDeleteFramebuffers(1, &texture.framebuffer);
    glDeleteTextures(1, &texture.id);
}

}  // namespace engine
