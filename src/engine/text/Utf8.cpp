/*
 * Converts between UTF-8 and whole characters. Decoding takes one character at a time and uses up
 * at least one byte for each, so it ends on any input, however broken.
 */
#include "engine/text/Utf8.h"

#include <bit>
#include <cstdint>

namespace engine {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr char32_t kLastCharacter = U'\U0010FFFF';
constexpr unsigned kTrailBits = 6;
constexpr unsigned kTrailMask = 0x3F;
constexpr unsigned kTrailMark = 0x80;

char32_t takeCharacter(std::string_view& text) {
    const auto front = [&text] { return static_cast<std::uint8_t>(text.front()); };
    // The leading one bits give the length: 0 for ASCII, 2 to 4 for a longer sequence, 1 for a
    // stray trail byte. For 0xE2 it is 3, and the mask 0x0F leaves the value 2.
    const int length = std::countl_one(front());
    char32_t character = front() & (0x7FU >> length);
    text.remove_prefix(1);
    if (length == 1 || length > 4) return kReplacement;

    for (int i = 1; i < length; ++i) {
        // The byte that does not belong stays in the text and starts the next character, so E2 41
        // gives a replacement and then "A".
        if (text.empty() || (front() & ~kTrailMask) != kTrailMark) return kReplacement;
        character = character << kTrailBits | (front() & kTrailMask);
        text.remove_prefix(1);
    }
    // Zero is replaced because it would end the text early where the encoded form is passed on as
    // a C string.
    return character == 0 || character > kLastCharacter ? kReplacement : character;
}

void append(std::string& text, char32_t character) {
    if (character < 0x80) return text.push_back(static_cast<char>(character));
    unsigned trails = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The low byte of the shifted constant is the lead mark: two trails give 0xE0, so U+20AC
    // becomes E2 82 AC.
    text.push_back(static_cast<char>(0xFF80U >> trails | character >> trails * kTrailBits));
    while (trails-- > 0)
        text.push_back(static_cast<char>(kTrailMark | (character >> trails * kTrailBits & kTrailMask)));
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters.push_back(takeCharacter(text));
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) append(text, character);
    return text;
}

}  // namespace engine
