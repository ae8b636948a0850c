/*
 * Answers questions about the machine from SDL, the kernel and Linux system files. Apart from the
 * kind, which is stored, each answer is read afresh on every call.
 */
#include "platform/Device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <fstream>
#include <memory>

#include "platform/Product.h"
#include "platform/formats/Crypto.h"

namespace platform::Device {
namespace {

Kind currentKind = Kind::Desktop;

// A missing or unreadable file gives an empty string, which callers take as the signal to fall
// back.
std::string FirstLineOf(const char* path) {
    std::string line;
    std::ifstream file(path);
    std::getline(file, line);
    return line;
}

utsname Kernel() {
    // Zeroed first, so that the fields are empty strings if uname fails.
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

}  // namespace

void SetKind(Kind kind) {
    currentKind = kind;
}

Kind GetKind() {
    return currentKind;
}

Locale SystemLocale() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends its list with an entry that has no language, so an empty list is caught here as
    // well.
    if (!first || !first->language) return {};
    return {first->language, first->country ? first->country : ""};
}

std::string UniqueId() {
    const std::string machine = FirstLineOf("/etc/machine-id");
    std::string id;
    // The host name stands in when there is no machine id, and renaming the host then changes the
    // result. SHA-1's 20 bytes become 40 characters, since the padding writes 10 as "0a".
    for (const unsigned char byte : Crypto::Sha1(Product::Identifier() + (machine.empty() ? Name() : machine))) {
        id += fmt::format("{:02x}", byte);
    }
    return id;
}

std::string Name() {
    return Kernel().nodename;
}

std::string Model() {
    const std::string product = FirstLineOf("/sys/class/dmi/id/product_name");
    // The fallback is the processor architecture, such as "x86_64".
    return product.empty() ? Kernel().machine : product;
}

std::string OperatingSystem() {
    const utsname kernel = Kernel();
    return fmt::format("{} {}", kernel.sysname, kernel.release);
}

}  // namespace platform::Device
