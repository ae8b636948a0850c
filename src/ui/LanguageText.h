/// Sets a text that code writes, rather than an `InitTMP`, in a language's font and direction.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "core/strings/qm_string.h"

namespace engine {
class Text;
}

namespace game {

/// A `languageId` of -1 stands for the current language.
void ShowInLanguage(Text& label, const std::string& words, int languageId = -1);
void ShowInLanguage(Text& label, qm_string id);

}  // namespace game
