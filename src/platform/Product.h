/// What the build calls this program.
#pragma once

#include <string>

namespace platform::Product {

std::string Name();
/// The reverse-domain name that stores and services know the program by.
std::string Identifier();
/// "major.minor.patch".
std::string Version();

}  // namespace platform::Product
