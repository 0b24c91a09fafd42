/*
 * Plays named movements on a tree of limbs built from a skeleton description. play() binds the
 * movement's tracks and notes how each limb stands; an action run on the skeleton then advances
 * the playhead. showFrame() composes a frame from the rest poses, the tracks on top and, at the
 * start, a blend from the noted poses.
 */
#include "engine/timeline/Skeleton.h"

#include "engine/action/Actions.h"
#include "engine/timeline/BoundTrack.h"
#include "engine/timeline/DescriptionCache.h"
#include "engine/timeline/Instantiate.h"

namespace engine {
namespace {

constexpr Easing kBlendEasing{Easing::SineInOut};

}  // namespace

Skeleton::Pose Skeleton::Pose::of(const Node& node) {
    return {node.position(), node.scale(), node.rotation(), node.tint(), static_cast<float>(node.opacity())};
}

void Skeleton::Pose::applyTo(Node& node) const {
    node.setPosition(position);
    node.setScale(scale);
    node.setRotation(rotation);
    node.setTint(tint);
    node.setOpacity(toChannel(opacity));
}

Skeleton::Pose Skeleton::Pose::blendedTowards(const Pose& other, float amount) const {
    return {blend(position, other.position, amount), blend(scale, other.scale, amount),
            blend(rotation, other.rotation, amount), blend(tint, other.tint, amount),
            blend(opacity, other.opacity, amount)};
}

Skeleton::Skeleton() {
    run(actions::everyFrame([this](float seconds) { advance(seconds); }));
}

Skeleton::~Skeleton() = default;

Skeleton* Skeleton::fromFile(const std::string& path) {
    auto* skeleton = make<Skeleton>();
    skeleton->_description = descriptions().skeleton(path);
    if (skeleton->_description) skeleton->collectLimbs(*skeleton->attach(instantiate(skeleton->_description->root)));
    return skeleton;
}

// The attached root is no limb itself, so resting and blending leave it alone. The poses are taken
// before any movement runs, which makes them the rest poses.
void Skeleton::collectLimbs(const Node& parent) {
    for (Node* limb : parent.children()) {
        _limbs.push_back({limb, Pose::of(*limb), Pose::of(*limb)});
        collectLimbs(*limb);
    }
}

void Skeleton::play(std::string_view movement) {
    if (!_description) return;
    const auto found = std::ranges::find(_description->movements, movement, &Movement::name);
    if (found == _description->movements.end()) return;

    _movement = &*found;
    _tracks = BoundTrack::bindAll(_movement->clip, *this);
    _playhead.emplace(FrameRange{0, _movement->clip.length}, _movement->playback);
    // Taken before showFrame() moves anything. If a blend is under way, the new one starts from
    // the half-blended pose.
    for (Limb& limb : _limbs) limb.beforeMovement = Pose::of(*limb.node);
    showFrame();
}

void Skeleton::setCompletionCallback(std::function<void(std::string_view)> callback) {
    _onCompleted = std::move(callback);
}

void Skeleton::advance(float seconds) {
    if (!_playhead) return;
    _playhead->advance(seconds);
    showFrame();
    if (!_playhead->hasEnded()) return;

    // Cleared before the callback, so that a play() made inside it is not undone afterwards.
    _playhead.reset();
    // The callback may replace itself.
    if (const auto onCompleted = _onCompleted) onCompleted(_movement->name);
}

void Skeleton::showFrame() {
    // What the movement has no track for returns to rest.
    for (const Limb& limb : _limbs) limb.atRest.applyTo(*limb.node);
    for (const BoundTrack& track : _tracks) track.showFrame(_playhead->frame());
    // framesPlayed() does not wrap, so a loop does not blend again in later rounds. A blend of 0
    // frames returns here, before the division below.
    if (_playhead->framesPlayed() >= _movement->blendFrames) return;

    // With a blend of 10 frames, 5 frames played pass 0.5 to the easing.
    const float amount = kBlendEasing(_playhead->framesPlayed() / _movement->blendFrames);
    for (const Limb& limb : _limbs)
        limb.beforeMovement.blendedTowards(Pose::of(*limb.node), amount).applyTo(*limb.node);
}

}  // namespace engine
