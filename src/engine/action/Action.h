#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

class Node;

/// Something that happens to a node over time. `Actions.h` has the ready-made ones.
class ActionStep {
public:
    ActionStep() = default;
    ActionStep(const ActionStep&) = delete;
    ActionStep& operator=(const ActionStep&) = delete;
    virtual ~ActionStep() = default;

    /// Returns the time left over once it has finished; advancing it after that begins it anew. `stopped` turns true
    /// when a callback stops the running action, of which nothing more may then happen.
    virtual std::optional<float> advance(Node& node, float seconds, const bool& stopped) = 0;
};

using Action = std::unique_ptr<ActionStep>;

/// A node's record of an action that it runs.
struct RunningAction {
    Action action;
    int tag = 0;
    std::uint64_t startedInStep = 0;
    bool stopped = false;
};

}  // namespace engine
