#pragma once

#include <string>

namespace base64 {

enum class LineBreaks { No, Yes };

std::string base64Encode(std::string_view bytes, LineBreaks lineBreaks = LineBreaks::No);
/// Empty for a text with a bad character or an impossible length.
std::string base64Decode(std::string_view text);

}  // namespace base64
