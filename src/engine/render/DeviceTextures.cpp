/*
 * Keeps an OpenGL twin for each texture drawn, with a separate GL texture for each halving in use.
 * LoadPicturesOf prepares the files of a whole draw list in parallel; Bind then finds them ready,
 * or loads on the spot through Require what is still missing. TwinOf stamps the current frame on a
 * twin at each lookup, and that stamp decides what DropUndrawnBeyond may free. Sizes from files
 * are filled from the wanted one down to the smallest, so once one is present the smaller ones are
 * too.
 */
#include "engine/render/DeviceTextures.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <utility>

#include "engine/base/Guarded.h"
#include "engine/render/BandReader.h"
#include "engine/render/TargetSwitch.h"

namespace engine {
namespace {

/// Pictures from files beyond this are dropped, oldest first. Without a graphics card they fill main memory.
constexpr size_t kPictureBudgetBytes = size_t{64} << 20;
/// A picture drawn this recently stays even over the budget, so that a busy scene never reloads in a loop.
constexpr long kRecentFrames = 2;
// A full band can be halved kMaxHalvings times and still come down to one whole row.
constexpr int kBandRows = 1 << DrawList::kMaxHalvings;

/// A new texture, left bound.
GLuint Allocate(const Texture& texture, IVec2 size) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    const GLint wrap = texture.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Each halving is a texture of its own with a single level, so no mipmap filter is wanted.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

    const bool coverage = texture.GetKind() == Texture::Kind::Coverage;
    glTexStorage2D(GL_TEXTURE_2D, 1, coverage ? GL_R8 : GL_RGBA8, size.x, size.y);
    if (!coverage) return id;
    // Coverage is stored in the red channel alone. Shaders see it as white with that value as
    // alpha, and so can treat it like any other picture.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    return id;
}

IVec2 SizeAfter(int halvings, const Texture& texture) {
    return glm::max(texture.Size() >> halvings, 1);
}

size_t BytesAfter(int halvings, const Texture& texture) {
    const IVec2 size = SizeAfter(halvings, texture);
    return sizeof(Rgba8) * size.x * size.y;
}

/// Into the bound texture.
void WriteRows(int y, IVec2 size, GLenum format, const void* pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, size.x, size.y, format, GL_UNSIGNED_BYTE, pixels);
}

/// Leaves the bindings as it found them, because a target may first be met in the middle of drawing into another.
GLuint MakeClearFramebuffer(GLuint texture) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    FinishBeforeSwitchingTarget();
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // New storage has undefined contents, so a target starts out transparent.
    glClearColor(0.f, 0.f, 0.f, 0.f);
    glClear(GL_COLOR_BUFFER_BIT);
    FinishBeforeSwitchingTarget();
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    return framebuffer;
}

}  // namespace

DeviceTextures::~DeviceTextures() {
    // Deleting GL names needs the context, so it must still be current at this point.
    for (auto& [texture, twin] : _twins) Free(twin);
}

// All the pictures that a scene brings are read at once, each on a thread, while this one uploads their bands in turn.
void DeviceTextures::LoadPicturesOf(const DrawList& list) {
    struct Reading {
        const Twin* twin;
        std::unique_ptr<BandReader> reader;
    };
    // What the list draws counts as drawn now, so that making room for it never drops any of it.
    size_t incoming = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.texture) incoming += MissingBytes(*batch.texture, batch.halvings, TwinOf(*batch.texture));
    }
    // The minimum keeps the unsigned subtraction from wrapping: 20 MiB to come leaves 44 of the 64
    // MiB for older pictures, and 80 MiB leaves 0.
    DropUndrawnBeyond(kPictureBudgetBytes - std::min(incoming, kPictureBudgetBytes));

    std::vector<Reading> readings;
    // Goes from the largest size to the smallest. AllocateFrom also claims the smaller sizes, so a
    // later batch that wants the same picture smaller finds it allocated and does not open the
    // file again.
    for (int halvings = 0; halvings <= DrawList::kMaxHalvings; ++halvings) {
        for (const DrawList::Batch& batch : list.Batches()) {
            if (!batch.texture || batch.halvings != halvings) continue;
            // The loop above has already made a twin for each texture in the list, so none is
            // added while the readings keep pointers to them.
            Twin& twin = TwinOf(*batch.texture);
            const int end = AllocateFrom(*batch.texture, halvings, twin);
            Guarded("reading a picture", [&] {
                if (end > halvings) readings.push_back({&twin, StartReading(*batch.texture, halvings, end)});
            });
        }
    }
    while (!readings.empty()) {
        // Takes one band from each picture per round, so that no reader's full queue has to wait
        // for another picture to finish.
        std::erase_if(readings, [](Reading& reading) {
            // Stays false if the upload does not complete, so such a reading is dropped along with
            // the finished ones.
            bool more = false;
            Guarded("reading a picture", [&] { more = UploadNextBand(*reading.reader, *reading.twin); });
            return !more;
        });
    }
}

void DeviceTextures::Bind(const Texture& texture, int halvings) {
    Twin& twin = Require(texture, halvings);
    // Loading may have left another size bound, so the binding comes after Require.
    glBindTexture(GL_TEXTURE_2D, twin.ids[halvings]);
    // Pixels kept in memory are sent again when their revision differs from the one last uploaded.
    // The exchange records the new revision in the same step.
    if (!texture.Bytes().empty() && std::exchange(twin.revision, texture.Revision()) != texture.Revision()) {
        WriteRows(0, texture.Size(), texture.BytesPerPixel() == 1 ? GL_RED : GL_RGBA, texture.Bytes().data());
    }
}

unsigned DeviceTextures::FramebufferOf(const Texture& renderTarget) {
    return TwinOf(renderTarget).framebuffer;
}

void DeviceTextures::EndFrame() {
    for (auto& [texture, twin] : _twins) {
        // The GL names are deleted before the entry that holds them is erased.
        if (twin.owner.expired()) Free(twin);
    }
    std::erase_if(_twins, [](const auto& entry) { return entry.second.owner.expired(); });
    DropUndrawnBeyond(kPictureBudgetBytes);
    ++_frame;
}

void DeviceTextures::DropUndrawnBeyond(size_t budget) {
    for (;;) {
        size_t bytes = 0;
        Twin* oldest = nullptr;
        for (auto& [texture, twin] : _twins) {
            bytes += twin.reloadableBytes;
            // With two recent frames, a picture last drawn in frame 7 can go in frame 10, but one
            // from frame 8 cannot. Textures without reloadable bytes are passed over, as their
            // contents could not be read back from a file.
            const bool droppable = twin.reloadableBytes > 0 && twin.lastFrame + kRecentFrames < _frame;
            if (droppable && (!oldest || twin.lastFrame < oldest->lastFrame)) oldest = &twin;
        }
        if (bytes <= budget || !oldest) return;
        // Freeing resets the twin's byte count, so the next round adds up a smaller total; the
        // loop ends within budget or when nothing more may go.
        Free(*oldest);
    }
}

size_t DeviceTextures::MissingBytes(const Texture& texture, int halvings, const Twin& twin) {
    if (texture.GetKind() != Texture::Kind::File) return 0;
    size_t bytes = 0;
    // Stops at the first size present, because those below it exist as well. A 1024 by 1024
    // picture missing its first two sizes counts 4 MiB + 1 MiB.
    for (int size = halvings; size <= DrawList::kMaxHalvings && twin.ids[size] == 0; ++size) {
        bytes += BytesAfter(size, texture);
    }
    return bytes;
}

DeviceTextures::Twin& DeviceTextures::Require(const Texture& texture, int halvings) {
    Twin& twin = TwinOf(texture);
    const int end = AllocateFrom(texture, halvings, twin);
    Guarded("reading a picture", [&] {
        // Nothing was missing, which is also the case for a texture made in memory and asked for
        // at full size, since TwinOf has allocated that.
        if (end == halvings) return;
        const std::unique_ptr<BandReader> reader = StartReading(texture, halvings, end);
        while (UploadNextBand(*reader, twin)) {
        }
    });
    return twin;
}

int DeviceTextures::AllocateFrom(const Texture& texture, int halvings, Twin& twin) {
    int end = halvings;
    // The result is one past the last size allocated here, so `halvings` up to but not including
    // `end` is what must be read; equal values mean no work. The bytes are counted here and not in
    // TwinOf, which keeps textures made in memory out of the budget.
    for (; end <= DrawList::kMaxHalvings && twin.ids[end] == 0; ++end) {
        twin.ids[end] = Allocate(texture, SizeAfter(end, texture));
        twin.reloadableBytes += BytesAfter(end, texture);
    }
    return end;
}

// Touching fresh memory can cost several times what decoding does, so the file passes through in bands.
std::unique_ptr<BandReader> DeviceTextures::StartReading(const Texture& texture, int firstHalvings, int endHalvings) {
    // Both callers start the reading inside Guarded, so this throw takes the same way as a failed
    // read.
    if (texture.File().empty()) throw std::runtime_error("a picture with no file has no sizes to read");
    return std::make_unique<BandReader>(texture.File(), kBandRows, firstHalvings, endHalvings);
}

bool DeviceTextures::UploadNextBand(BandReader& reader, const Twin& twin) {
    const std::optional<BandReader::Band> band = reader.Next();
    if (!band) return false;
    // Bound anew for each band, since bands of different sizes and pictures alternate.
    glBindTexture(GL_TEXTURE_2D, twin.ids[band->halvings]);
    WriteRows(band->y, band->rows.Size(), GL_RGBA, band->rows.Row(0));
    return true;
}

void DeviceTextures::Free(Twin& twin) {
    glDeleteFramebuffers(1, &twin.framebuffer);
    glDeleteTextures(twin.ids.size(), twin.ids.data());
    // The reset also empties `owner`, so the next TwinOf treats the twin as new, and EndFrame
    // erases it if nobody asks.
    twin = {};
}

DeviceTextures::Twin& DeviceTextures::TwinOf(const Texture& texture) {
    Twin& twin = _twins[&texture];
    if (twin.owner.expired()) {  // New, or left by a dead texture that had the same address.
        // For a new entry the names are 0, which OpenGL ignores when deleting.
        Free(twin);
        twin.owner = texture.weak_from_this();
        // Pictures from files get their storage later in AllocateFrom, once it is known which
        // sizes are wanted.
        if (texture.GetKind() != Texture::Kind::File) twin.ids[0] = Allocate(texture, texture.Size());
        if (texture.GetKind() == Texture::Kind::RenderTarget) twin.framebuffer = MakeClearFramebuffer(twin.ids[0]);
    }
    twin.lastFrame = _frame;
    return twin;
}

}  // namespace engine
