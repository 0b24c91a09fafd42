#pragma once

#include "engine/timeline/Timeline.h"

/// Node files (see docs/node-files.md) are parsed once and instantiated many times. A bad one is logged once.
namespace engine {

/// A new tree. Never null: a bad file gives an empty node.
[[nodiscard]] Node* loadNodeFile(const std::string& path);

/// A new timeline that does not play yet. Never null: a bad file, or one without a timeline, gives one of no length.
[[nodiscard]] Timeline* loadTimeline(const std::string& path);

}  // namespace engine
