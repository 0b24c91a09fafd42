/*
 * Keeps a roster of the nodes that have actions, advances those actions once per step and drops
 * the ended ones.
 */
#include "engine/action/ActionRunner.h"

#include "engine/scene/Node.h"

namespace engine {

void ActionRunner::start(Node& node, Action action, int tag) {
    node._actions.push_back({std::move(action), tag, _step});
    // The flag keeps a node with several actions from being listed twice.
    if (!std::exchange(node._onActionRoster, true)) _nodes.add(&node);
}

void ActionRunner::forget(Node& node) {
    node._onActionRoster = false;
    _nodes.remove(&node);
}

void ActionRunner::step(float seconds) {
    ++_step;
    _nodes.callEach([this, seconds](Node& node) { advance(node, seconds); });
}

void ActionRunner::advance(Node& node, float seconds) {
    // An ended action may have been the last thing to hold its own node.
    const RefPtr<Node> alive(&node);
    for (RunningAction& running : node._actions) {
        // An action that a callback starts during this step waits for the next one, so it gets no
        // time from before its start.
        if (running.stopped || running.startedInStep == _step || !node.isAwake()) continue;
        if (running.action->advance(node, seconds, running.stopped)) running.stopped = true;
    }
    // Removal waits until the loop is over, as callbacks may add or stop actions meanwhile.
    node._actions.remove_if([](const RunningAction& running) { return running.stopped; });
    if (node._actions.empty()) forget(node);
}

}  // namespace engine
