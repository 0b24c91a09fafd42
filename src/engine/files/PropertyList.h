#pragma once

#include "engine/files/Value.h"

namespace engine {

/// The root of an XML property list. A missing or malformed file is logged and gives the null value.
[[nodiscard]] Value loadPropertyList(const std::string& path);

}  // namespace engine
