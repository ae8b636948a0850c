#pragma once
/// Remembers what a build step derived from given inputs, so that nothing is rendered twice.

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace tools {

/// Any number of threads and builds may share one cache: an entry appears whole, by a rename, or not at all.
class AssetCache {
public:
    /// Writes the derived files into the empty folder it is given, under the paths they will have in the output.
    using Producer = std::function<void(const std::filesystem::path& folder)>;

    /// The cache in $HUEMEND_ASSET_CACHE, or else in the build folder.
    AssetCache();
    explicit AssetCache(std::filesystem::path root);

    /// Copies the files derived from `inputs` into `output`, calling `produce` only if the cache lacks them.
    /// `inputs` is all that the result depends on, including a version that the step raises when its code changes.
    /// Returns the paths of the files in `output`.
    std::vector<std::filesystem::path> Derive(std::string_view inputs, const std::filesystem::path& output,
                                              const Producer& produce) const;

private:
    void Store(const std::filesystem::path& entry, const Producer& produce) const;

    std::filesystem::path _root;
};

}  // namespace tools
