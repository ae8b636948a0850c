/*
 * Checks an address, then passes it to the replacement opener if one is set, or else to SDL.
 */
#include "platform/Links.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace platform::Links {
namespace {

std::function<void(const std::string&)> replacementOpener;

// The lambda takes an unsigned char because a plain char may be signed: the UTF-8 byte 0xC3 would
// then be -61 and count as a control character.
bool IsWebAddress(const std::string& url) {
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' '; };
    return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::none_of(url, isBlankOrControl);
}

}  // namespace

bool Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        engine::Log::Warning("[Links] Not a web address: \"{}\"", url);
        return false;
    }
    if (replacementOpener) {
        // The replacement reports nothing back, so Open returns true whatever it did.
        replacementOpener(url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        engine::Log::Warning("[Links] Could not open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

void SetOpener(std::function<void(const std::string&)> opener) {
    replacementOpener = std::move(opener);
}

}  // namespace platform::Links
