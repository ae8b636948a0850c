/*
 * Keeps the results of a build step in folders named by a hash of its inputs. Derive fills a
 * missing folder through Store, then copies its files to the output, so a hit and a miss end in
 * the same way.
 */
#include "common/AssetCache.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <cstdlib>
#include <random>

#include "common/Files.h"

namespace tools {

namespace fs = std::filesystem;

namespace {

fs::path DefaultRoot() {
    const char* chosen = std::getenv("HUEMEND_ASSET_CACHE");
    // A variable that is set but empty counts as unset.
    return chosen && *chosen ? chosen : HUEMEND_DEFAULT_ASSET_CACHE;
}

std::string Hash(std::string_view content) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(content.data()), content.size(), digest.data());
    // Two digits a byte, so 10 becomes "0a" and the name is always 64 characters long.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

AssetCache::AssetCache() : AssetCache(DefaultRoot()) {}

AssetCache::AssetCache(fs::path root) : _root(std::move(root)) {}

std::vector<fs::path> AssetCache::Derive(std::string_view inputs, const fs::path& output,
                                         const Producer& produce) const {
    const fs::path entry = _root / Hash(inputs);
    // The folder's existence is proof enough, since Store renames it into place only after
    // `produce` has returned.
    if (!fs::exists(entry)) Store(entry, produce);

    std::vector<fs::path> copies;
    for (const fs::path& file : FindFiles(entry)) {
        copies.push_back(output / file.lexically_relative(entry));
        WriteFile(copies.back(), ReadFile(file));
    }
    return copies;
}

void AssetCache::Store(const fs::path& entry, const Producer& produce) const {
    // The draft lies beside the entry so that the rename stays within one file system, and the
    // random ending keeps builds that race from sharing a draft.
    const fs::path draft = fmt::format("{}.draft-{:08x}", entry.string(), std::random_device()());
    fs::create_directories(draft);
    try {
        produce(draft);
        fs::rename(draft, entry);
    } catch (...) {
        fs::remove_all(draft);
        // The rename fails when another build has just stored the same entry, which serves as well as ours.
        if (!fs::exists(entry)) throw;
    }
}

}  // namespace tools
