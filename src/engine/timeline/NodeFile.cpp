/*
 * Looks node files up in the description cache and builds new nodes or timelines from what it
 * returns.
 */
#include "engine/timeline/NodeFile.h"

#include "engine/timeline/DescriptionCache.h"
#include "engine/timeline/Instantiate.h"

namespace engine {

Node* loadNodeFile(const std::string& path) {
    const NodeFileDescription* file = descriptions().nodeFile(path);
    return file ? instantiate(file->root) : make<Node>();
}

Timeline* loadTimeline(const std::string& path) {
    // Static, because the timeline keeps a reference to its clip.
    static const Clip kEmpty;
    const NodeFileDescription* file = descriptions().nodeFile(path);
    return make<Timeline>(file && file->timeline ? *file->timeline : kEmpty);
}

}  // namespace engine
