#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

/// The text encodings of a tile layer. Each gives nothing for damaged text.
namespace engine {

[[nodiscard]] std::optional<std::vector<std::uint32_t>> decodeCsvTiles(std::string_view text);

/// Compressed data is zlib or gzip, and is refused as soon as it unpacks to more than `mostTiles`.
[[nodiscard]] std::optional<std::vector<std::uint32_t>> decodeBase64Tiles(std::string_view text, bool compressed,
                                                                          std::size_t mostTiles);

}  // namespace engine
