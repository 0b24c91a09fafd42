#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/timeline/Clip.h"

namespace engine {

/// A track and the node that it moves. It keeps its pictures alive, but not the node.
class BoundTrack final {
public:
    /// The tracks of the clip that find their node in `root` or its descendants.
    static std::vector<BoundTrack> bindAll(const Clip& clip, Node& root);

    void showFrame(float frame) const;

private:
    /// A point in time, between two neighbouring keys or on one.
    struct Moment {
        const TrackKey& from;
        const TrackKey& to;
        float progress;

        template <class Kind>
        Kind value() const {
            return blend(std::get<Kind>(from.value), std::get<Kind>(to.value), progress);
        }
    };

    BoundTrack(const Track& track, Node& node);

    Moment momentAt(float frame) const;

    const Track* _track;
    WeakPtr<Node> _node;
    /// Of a picture track: one for each key.
    std::vector<RefPtr<Texture>> _pictures;
};

}  // namespace engine
