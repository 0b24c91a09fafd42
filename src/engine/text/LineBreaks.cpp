#include "engine/text/LineBreaks.h"

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}»…、。，．！？：；）」』】》〉”’％・ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"([{«¡¿（「『【《〈“‘";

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

}  // namespace

std::vector<Word> splitIntoWords(std::u32string_view text) {
    const auto skip = [&text](char32_t character) {
        const bool isThere = text.starts_with(character);
        if (isThere) text.remove_prefix(1);
        return isThere;
    };
    std::vector<Word> words;
    while (!text.empty()) {
        std::size_t length = 0;
        while (wordGoesOn(text, length)) ++length;
        Word& word = words.emplace_back(Word{text.substr(0, length)});
        text.remove_prefix(length);
        while (skip(' ')) ++word.spaces;
        word.endsParagraph = skip('\n');
    }
    return words;
}

}  // namespace engine
