#pragma once

#include <string_view>
#include <vector>

#include "engine/platform/Language.h"

namespace engine {

/// A stretch of text that stays on one line.
struct Word {
    std::u32string_view text;
    /// Those after it, which take no room at the end of a line.
    int spaces = 0;
    bool endsParagraph = false;
};

/// Cuts the text wherever a line may end: at spaces and line feeds, after hyphens, and between Chinese or Japanese
/// characters, but never between a word and its punctuation, nor after a word that the language binds to the next.
std::vector<Word> splitIntoWords(std::u32string_view text, Language language);

}  // namespace engine
