#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {

/// Reads two finite numbers in braces, such as "{120,-40}".
[[nodiscard]] std::optional<Vec2> parsePoint(std::string_view text);

}  // namespace engine
