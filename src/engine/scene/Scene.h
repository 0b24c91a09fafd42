#pragma once

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

/// The root of a tree that the scene controller shows.
class Scene final : public Node {
public:
    /// One above the highest z order among the children, and at least 1.
    int zOrderAboveAll() const { return (children().empty() ? 0 : std::max(children().back()->zOrder(), 0)) + 1; }

    template <std::derived_from<Node> T>
    T* attachAboveAll(T* child) {
        return attach(child, zOrderAboveAll());
    }
};

}  // namespace engine
