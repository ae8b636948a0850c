/// The instruments that scores and recipes may name, and how notes for one become a tune that abc2midi plays.
#pragma once

#include <string>
#include <string_view>

namespace tools {

/// A whole ABC tune. `fields` are its header lines, ending with the key. Throws for an unknown instrument.
std::string TuneFor(std::string_view instrument, std::string_view fields, std::string_view notes, int transpose = 0);

}  // namespace tools
