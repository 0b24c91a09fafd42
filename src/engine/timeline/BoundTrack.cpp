/*
 * Connects a clip's tracks to nodes and sets their properties for a given frame. bindAll looks up
 * the names and loads the pictures once; after that, showFrame finds the keys around the frame
 * through momentAt and blends their values, or takes the earlier key's where blending makes no
 * sense.
 */
#include "engine/timeline/BoundTrack.h"

#include <algorithm>

#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {

std::vector<BoundTrack> BoundTrack::bindAll(const Clip& clip, Node& root) {
    std::vector<BoundTrack> bound;
    bound.reserve(clip.tracks.size());
    for (const Track& track : clip.tracks) {
        Node* node = root.find(track.nodeName);
        // Tracks without a node are dropped. The check for a Sprite is what permits the
        // static_cast in showFrame.
        if (node && (track.property != Track::Picture || dynamic_cast<Sprite*>(node))) bound.push_back({track, *node});
    }
    return bound;
}

// The track is kept by address, so the clip must outlive this object and its tracks must stay
// where they are.
BoundTrack::BoundTrack(const Track& track, Node& node) : _track(&track), _node(&node) {
    if (track.property != Track::Picture) return;
    for (const TrackKey& key : track.keys) _pictures.emplace_back(textures().load(std::get<std::string>(key.value)));
}

BoundTrack::Moment BoundTrack::momentAt(float frame) const {
    const std::vector<TrackKey>& keys = _track->keys;
    // With keys at 0, 10 and 20, frame 15 lies between 10 and 20, halfway before easing. Of keys
    // on the same frame the last one wins, and the divisor below stays above zero because the next
    // key is later than the frame.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &TrackKey::frame);
    if (next == keys.begin()) return {keys.front(), keys.front(), 0};
    const TrackKey& previous = next[-1];
    if (next == keys.end()) return {previous, previous, 0};
    return {previous, *next, previous.easing((frame - previous.frame) / (next->frame - previous.frame))};
}

void BoundTrack::showFrame(float frame) const {
    Node* node = _node.get();
    // The node may be gone by now, as it is held weakly.
    if (!node) return;

    const Moment moment = momentAt(frame);
    switch (_track->property) {
        case Track::Position: return node->setOffsetFromPin(moment.value<Vec2>());
        case Track::Scale: return node->setScale(moment.value<Vec2>());
        case Track::Rotation: return node->setRotation(moment.value<float>());
        case Track::Opacity: return node->setOpacity(toChannel(moment.value<float>()));
        case Track::Tint: return node->setTint(moment.value<Color>());
        case Track::Visible: return node->setVisible(std::get<bool>(moment.from.value));
        case Track::Picture:
            // A Moment refers to the track's own keys, so the address gives the index of the
            // matching picture.
            return static_cast<Sprite*>(node)->setTexture(_pictures[&moment.from - _track->keys.data()]);
    }
}

}  // namespace engine
