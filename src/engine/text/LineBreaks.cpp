#include "engine/text/LineBreaks.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}»…、。，．！？：；）」』】》〉”’％・ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"([{«¡¿（「『【《〈“‘";

struct BoundWords {
    Language language;
    std::u32string_view words;
};

constexpr BoundWords kBoundWords[] = {
#define BOUND_WORDS(language, code, words) {Language::language, U"" words},
#include "engine/text/BoundWords.def"
#undef BOUND_WORDS
};

bool isAmong(char32_t character, std::u32string_view set) { return set.find(character) != std::u32string_view::npos; }

/// Korean is not: it has spaces.
bool isWrittenWithoutSpaces(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    return within(U'\u2E80', U'\u30FF') || within(U'\u3400', U'\u9FFF') || within(U'\uFF00', U'\uFF9F');
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (isAmong(before, kNeverLast) || isAmong(after, kNeverFirst)) return false;
    return isWrittenWithoutSpaces(before) || isWrittenWithoutSpaces(after) || (before == '-' && after >= 'A');
}

/// Whether the word that has begun before `index` goes on there. French sets a space before some punctuation.
bool wordGoesOn(std::u32string_view text, std::size_t index) {
    if (index == text.size() || text[index] == '\n') return false;
    if (text[index] != ' ') return index == 0 || !mayBreakBetween(text[index - 1], text[index]);
    return index + 1 < text.size() && isAmong(text[index + 1], kNeverFirst);
}

/// The words of the table are written in small letters, of which they use no others than these.
char32_t inLowerCase(char32_t character) {
    const bool isCapital = (character >= U'A' && character <= U'Z') ||
                           (character >= U'\u00C0' && character <= U'\u00DE' && character != U'\u00D7');
    return isCapital ? character + (U'a' - U'A') : character;
}

/// Whether the language binds the word to the next, whatever opening marks stand before it. Of words that no-break
/// spaces join, the last is the one that would end the line.
bool isBound(std::u32string_view word, Language language) {
    word.remove_prefix(word.find_last_of(U'\u00A0') + 1);
    while (!word.empty() && isAmong(word.front(), kNeverLast)) word.remove_prefix(1);
    for (const auto& [own, words] : kBoundWords) {
        if (own != language) continue;
        for (std::u32string_view rest = words; !rest.empty();) {
            const std::size_t end = std::min(rest.find(U' '), rest.size());
            if (std::ranges::equal(rest.substr(0, end), word, {}, {}, inLowerCase)) return true;
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
    }
    return false;
}

/// A word that the language binds to the next goes on over the spaces between them. Only a whole word is bound: the
/// end of one that a hyphen breaks, such as the "os" of "Combine-os", is not.
std::size_t lengthOfWord(std::u32string_view text, Language language, bool isWhole) {
    std::size_t start = 0;
    std::size_t length = 0;
    for (;;) {
        while (wordGoesOn(text, length)) ++length;
        const std::size_t next = std::min(text.find_first_not_of(U' ', length), text.size());
        const bool isFollowed = next > length && next < text.size() && text[next] != '\n';
        if (!isWhole || !isFollowed || !isBound(text.substr(start, length - start), language)) return length;
        // The word after the bound one goes on this one, and may be bound to the next in its turn.
        start = length = next;
        isWhole = true;
    }
}

}  // namespace

std::vector<Word> splitIntoWords(std::u32string_view text, Language language) {
    const auto skip = [&text](char32_t character) {
        const bool isThere = text.starts_with(character);
        if (isThere) text.remove_prefix(1);
        return isThere;
    };
    std::vector<Word> words;
    while (!text.empty()) {
        const bool isWhole = words.empty() || words.back().spaces > 0 || words.back().endsParagraph;
        const std::size_t length = lengthOfWord(text, language, isWhole);
        Word& word = words.emplace_back(Word{text.substr(0, length)});
        text.remove_prefix(length);
        while (skip(' ')) ++word.spaces;
        word.endsParagraph = skip('\n');
    }
    return words;
}

}  // namespace engine
