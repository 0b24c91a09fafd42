#pragma once

#include <unordered_map>

#include "engine/timeline/NodeFileReader.h"
#include "engine/timeline/SkeletonDescription.h"

namespace engine {

/// Reads each node file and skeleton file once. What it hands out stays in place for the rest of the run; a bad file
/// gives null.
class DescriptionCache final {
public:
    const NodeFileDescription* nodeFile(const std::string& path);
    const SkeletonDescription* skeleton(const std::string& path);

    /// Whether that node file is waiting for the files it nests.
    bool isBeingRead(const std::string& path) const;
    bool mayNestDeeper() const;

private:
    std::unordered_map<std::string, std::optional<NodeFileDescription>> _nodeFiles;
    std::unordered_map<std::string, std::optional<SkeletonDescription>> _skeletons;
    std::vector<std::string> _beingRead;
};

DescriptionCache& descriptions();

}  // namespace engine
