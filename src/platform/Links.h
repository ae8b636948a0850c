/// Opens web pages in the user's browser.
#pragma once

#include <functional>
#include <string>

namespace platform::Links {

/// Opens an http or https address. Anything else could start any program, so it is refused with a warning.
bool Open(const std::string& url);

/// Puts something else in the browser's place, for runs that nobody watches. An empty function restores the browser.
void SetOpener(std::function<void(const std::string& url)> opener);

}  // namespace platform::Links
