/*
 * Decodes the tile ids of a map layer from text into 32-bit numbers. The CSV form is split at its
 * commas; the base64 form becomes bytes, is unpacked if compressed, and is then joined four bytes
 * to an id. A step that meets bad input gives nothing, which ends the decoding. Comparing the
 * number of ids with the layer's size is left to the caller.
 */
#include "engine/files/TileData.h"

#include <zlib.h>

#include "engine/files/NumberText.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kBytesPerTile = 4;
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kBase64Filler = "= \t\r\n";
/// Added to the window size, it makes zlib tell its own header from gzip's.
constexpr int kEitherHeader = 32;

std::optional<Bytes> decodeBase64(std::string_view text) {
    Bytes bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        if (kBase64Filler.find(character) != std::string_view::npos) continue;
        const std::size_t digit = kBase64Digits.find(character);
        if (digit == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        // For "TWE=" the digits 19 and 22 make 1238 in 12 bits; shifted by 4 that is 77, with 4
        // bits left over. The digit 4 then completes 97, and the cast drops the bits already used.
        bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
    }
    return bytes;
}

std::optional<Bytes> unpack(Bytes packed, std::size_t mostBytes) {
    Bytes bytes(mostBytes);
    z_stream stream{.next_in = packed.data(),
                    .avail_in = static_cast<uInt>(packed.size()),
                    .next_out = bytes.data(),
                    .avail_out = static_cast<uInt>(bytes.size())};
    if (inflateInit2(&stream, MAX_WBITS + kEitherHeader) != Z_OK) return std::nullopt;
    // The buffer has just the permitted size and no second call follows, so output that is too
    // long and input that is cut short both miss `Z_STREAM_END`.
    const bool complete = inflate(&stream, Z_FINISH) == Z_STREAM_END;
    inflateEnd(&stream);
    if (!complete) return std::nullopt;
    bytes.resize(stream.total_out);
    return bytes;
}

}  // namespace

std::optional<std::vector<std::uint32_t>> decodeCsvTiles(std::string_view text) {
    std::vector<std::uint32_t> ids;
    for (text = trimmed(text); !text.empty();) {
        const std::string_view piece = text.substr(0, text.find(','));
        const std::optional<std::uint32_t> id = parseNumber<std::uint32_t>(piece);
        if (!id) return std::nullopt;
        ids.push_back(*id);
        // The last piece has no comma after it, so the step is capped at what is left. "1,2,"
        // gives two ids, while "1,,2" fails on its empty piece.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return ids;
}

std::optional<std::vector<std::uint32_t>> decodeBase64Tiles(std::string_view text, bool compressed,
                                                            std::size_t mostTiles) {
    std::optional<Bytes> bytes = decodeBase64(text);
    if (bytes && compressed) bytes = unpack(std::move(*bytes), mostTiles * kBytesPerTile);
    if (!bytes || bytes->size() % kBytesPerTile != 0) return std::nullopt;

    // The least significant byte comes first.
    std::vector<std::uint32_t> ids(bytes->size() / kBytesPerTile);
    for (std::size_t i = 0; i < bytes->size(); ++i) {
        // The bytes 1, 0, 0, 128 are shifted by 0, 8, 16 and 24 and give 0x80000001.
        ids[i / kBytesPerTile] |= std::uint32_t{(*bytes)[i]} << 8 * (i % kBytesPerTile);
    }
    return ids;
}

}  // namespace engine
