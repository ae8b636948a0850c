#include "platform/storage/DataFolder.h"

#include <SDL.h>

#include <memory>

#include "engine/base/Log.h"
#include "platform/Product.h"

namespace platform::DataFolder {
namespace {

std::filesystem::path current;

std::filesystem::path UsersFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", Product::Name().c_str()), SDL_free);
    if (path) return path.get();
    engine::Log::Warning("[Files] No folder for user data ({}); using the working folder", SDL_GetError());
    return std::filesystem::current_path();
}

}  // namespace

const std::filesystem::path& Get() {
    if (current.empty()) current = UsersFolder();
    return current;
}

void Set(const std::filesystem::path& folder) {
    current = std::filesystem::absolute(folder);
}

}  // namespace platform::DataFolder
