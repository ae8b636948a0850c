/// The OpenGL textures that stand behind `Texture`s: made on first use, and dropped when unused.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/DrawList.h"

namespace engine {

class BandReader;

class DeviceTextures {
public:
    DeviceTextures() = default;
    ~DeviceTextures();
    DeviceTextures(const DeviceTextures&) = delete;
    DeviceTextures& operator=(const DeviceTextures&) = delete;

    /// Reads the files that the list needs and the device lacks, each only once for all its sizes.
    void LoadPicturesOf(const DrawList& list);
    /// To the active texture unit.
    void Bind(const Texture& texture, int halvings);
    unsigned FramebufferOf(const Texture& renderTarget);
    /// Frees what has lost its owner, and the pictures longest undrawn while there are too many.
    void EndFrame();

private:
    struct Twin {
        std::weak_ptr<const Texture> owner;
        /// By halvings; 0 for a size that is not there. Only files have any but the first.
        std::array<unsigned, DrawList::kMaxHalvings + 1> ids{};
        unsigned framebuffer = 0;
        int revision = -1;
        size_t reloadableBytes = 0;
        long lastFrame = 0;
    };

    /// With that size on the device, and all smaller ones. Larger ones wait until something needs them.
    Twin& Require(const Texture& texture, int halvings);
    /// Makes room for that size and the smaller ones that are missing, and returns the halvings where they end.
    static int AllocateFrom(const Texture& texture, int halvings, Twin& twin);
    static std::unique_ptr<BandReader> StartReading(const Texture& texture, int firstHalvings, int endHalvings);
    /// False when the picture is done.
    static bool UploadNextBand(BandReader& reader, const Twin& twin);
    static void Free(Twin& twin);
    /// Frees pictures from files, longest undrawn first, until they take no more than `budget` bytes; never one drawn
    /// in the last few frames, so that a busy scene does not read its pictures again and again.
    void DropUndrawnBeyond(size_t budget);
    /// What `AllocateFrom` would add for that size and the smaller ones.
    static size_t MissingBytes(const Texture& texture, int halvings, const Twin& twin);
    Twin& TwinOf(const Texture& texture);

    std::unordered_map<const Texture*, Twin> _twins;
    long _frame = 0;
};

}  // namespace engine
