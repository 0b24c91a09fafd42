#pragma once

#include <string>
#include <vector>

/// Splits at every comma, and trims nothing. Empty pieces are kept, except the one after a final comma.
std::vector<std::string> parseStringToStringVector(std::string_view text);

/// A piece that is no number reads as 0.
std::vector<float> parseStringToFloatVector(std::string_view text);
