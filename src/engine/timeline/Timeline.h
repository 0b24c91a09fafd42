#pragma once

#include "engine/scene/Node.h"

namespace engine {

enum class Playback { Once, Loop };

/// Plays the keyed tracks of a node file on a tree of nodes. It advances with the actions of the node that it is run
/// on.
class Timeline final : public Counted {
public:
    /// Binds the tracks by name to `root` and its descendants. `root` holds the timeline from now on.
    void runOn(Node& root);

    /// From frame 0 to the end.
    void play(Playback playback);
    /// An animation that the file lacks has no length: played once, it ends in the next action step.
    void play(std::string_view animation, Playback playback);
    bool hasAnimation(std::string_view animation) const;

    /// Called whenever something played once reaches its last frame. It may play something else or clear itself.
    void setLastFrameCallback(Callback callback);
};

}  // namespace engine
