/*
 * Converts bytes to Base64 text and back. Both directions feed a BitQueue in one width and drain
 * it in the other, 8 and 6 bits, so it never has more than 13 bits waiting.
 */
#include "core/Base64.h"

namespace base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr std::size_t kLineLength = 76;

/// Cuts a stream of bits into pieces of another width, most significant first.
class BitQueue final {
public:
    void push(unsigned bits, int count) {
        _bits = _bits << count | bits;
        _count += count;
    }

    unsigned pop(int count) {
        _count -= count;
        // Bits already popped stay in _bits above _count; the mask hides them.
        return _bits >> _count & ((1U << count) - 1);
    }

    int count() const { return _count; }

private:
    unsigned _bits = 0;
    int _count = 0;
};

std::string brokenIntoLines(std::string text) {
    // The extra 1 steps over the newline just inserted. Text of exactly 76 characters gets none.
    for (std::size_t at = kLineLength; at < text.size(); at += kLineLength + 1) text.insert(at, 1, '\n');
    return text;
}

}  // namespace

std::string base64Encode(std::string_view bytes, LineBreaks lineBreaks) {
    std::string text;
    BitQueue bits;
    for (const char byte : bytes) {
        // Without the cast, a negative char would spread its sign over the bits still queued.
        bits.push(static_cast<unsigned char>(byte), 8);
        while (bits.count() >= 6) text += kAlphabet[bits.pop(6)];
    }
    if (bits.count() > 0) {
        // The single byte "M" leaves 2 bits, which zeros fill up to 6; the result is "TQ==".
        bits.push(0, 6 - bits.count());
        text += kAlphabet[bits.pop(6)];
    }
    while (text.size() % 4 != 0) text += kPadding;
    return lineBreaks == LineBreaks::Yes ? brokenIntoLines(std::move(text)) : text;
}

std::string base64Decode(std::string_view text) {
    while (text.ends_with(kPadding)) text.remove_suffix(1);
    // A single leftover character holds 6 bits, too few for a byte.
    if (text.size() % 4 == 1) return {};

    std::string bytes;
    BitQueue bits;
    for (const char character : text) {
        const std::size_t value = character == '\n' || character == kPadding ? 0 : kAlphabet.find(character);
        // One unknown character voids the whole result, which then looks like that of empty input.
        if (value == std::string_view::npos) return {};
        bits.push(static_cast<unsigned>(value), 6);
        if (bits.count() >= 8) bytes += static_cast<char>(bits.pop(8));
    }
    return bytes;
}

}  // namespace base64
