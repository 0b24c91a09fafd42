#pragma once

#include <string_view>

// The number that a text begins with, or 0. Unlike `atoi` and `atof` these are defined for every text, and do not
// follow the locale, which the Java host sets to the player's.

/// One that does not fit gives the nearest that does.
int leadingInt(std::string_view text);
/// Always finite.
float leadingFloat(std::string_view text);
