#pragma once

#include "engine/scene/Node.h"
#include "engine/timeline/Playhead.h"

namespace engine {

class BoundTrack;
struct Clip;

/// Plays the keyed tracks of a node file on a tree of nodes. It advances with the actions of the node that it is run
/// on.
class Timeline final : public Counted {
public:
    /// The clip must outlive the timeline.
    explicit Timeline(const Clip& clip);
    ~Timeline() override;

    /// Binds the tracks by name to `root` and its descendants. `root` holds the timeline from now on.
    void runOn(Node& root);

    /// From frame 0 to the end. The first frame shows at once.
    void play(Playback playback);
    /// An animation that the file lacks has no length: played once, it ends in the next action step.
    void play(std::string_view animation, Playback playback);
    bool hasAnimation(std::string_view animation) const;

    /// Called whenever something played once reaches its last frame. It may play something else or clear itself.
    void setLastFrameCallback(Callback callback) { _onLastFrame = std::move(callback); }

private:
    void start(Playhead playhead);
    void advance(float seconds);
    void showFrame();

    const Clip& _clip;
    std::vector<BoundTrack> _tracks;
    /// Empty while nothing plays.
    std::optional<Playhead> _playhead;
    Callback _onLastFrame;
};

}  // namespace engine
