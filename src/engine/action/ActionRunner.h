#pragma once

#include "engine/action/Action.h"
#include "engine/base/Roster.h"

namespace engine {

/// Advances the actions of all nodes that are awake, in the order in which the nodes first got one.
class ActionRunner final {
public:
    void step(float seconds);

private:
    friend class Node;

    void start(Node& node, Action action, int tag);
    void advance(Node& node, float seconds);
    void forget(Node& node);

    Roster<Node> _nodes;
    std::uint64_t _step = 0;
};

ActionRunner& actionRunner();

}  // namespace engine
