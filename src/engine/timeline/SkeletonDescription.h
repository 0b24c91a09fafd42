#pragma once

#include "engine/timeline/NodeDescription.h"

namespace engine {

struct Movement {
    std::string name;
    Clip clip;
    Playback playback = Playback::Once;
    float blendFrames = 0;
};

struct SkeletonDescription {
    /// Its children are the bones without a parent.
    NodeDescription root;
    std::vector<Movement> movements;
};

/// Nothing for a bad file, whose fault is logged.
[[nodiscard]] std::optional<SkeletonDescription> readSkeletonFile(const std::string& path);

}  // namespace engine
