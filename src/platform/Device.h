/// The machine the program runs on, or behaves as if it ran on.
#pragma once

#include <string>

namespace platform::Device {

enum class Kind { Desktop, Phone, Console };

/// Chosen once, before anything reads a preference. A desktop unless told otherwise.
void SetKind(Kind kind);
Kind GetKind();

inline bool IsDesktop() {
    return GetKind() == Kind::Desktop;
}
inline bool IsPhone() {
    return GetKind() == Kind::Phone;
}

struct Locale {
    std::string language;  ///< ISO 639, such as "pt". Empty when the system names none.
    std::string country;   ///< ISO 3166, such as "BR". May be empty.
};

/// The user's first choice of language.
Locale SystemLocale();

/// Stays the same on one machine, and tells nothing about it to other programs' services.
std::string UniqueId();
std::string Name();
std::string Model();
std::string OperatingSystem();

}  // namespace platform::Device
