#pragma once

#include "engine/timeline/NodeDescription.h"

namespace engine {

/// A new tree as described, laid out.
[[nodiscard]] Node* instantiate(const NodeDescription& root);

}  // namespace engine
