/*
 * Drives the tracks of a clip from an action on the node they are bound to. runOn() and play() may
 * come in either order: a start without tracks shows nothing, and runOn() then shows the current
 * frame.
 */
#include "engine/timeline/Timeline.h"

#include "engine/action/Actions.h"
#include "engine/timeline/BoundTrack.h"

namespace engine {

Timeline::Timeline(const Clip& clip) : _clip(clip) {}

Timeline::~Timeline() = default;

void Timeline::runOn(Node& root) {
    _tracks = BoundTrack::bindAll(_clip, root);
    // The action's reference keeps the timeline alive for as long as the action exists.
    root.run(actions::everyFrame([self = RefPtr(this)](float seconds) { self->advance(seconds); }));
    if (_playhead) showFrame();
}

void Timeline::play(Playback playback) { start({{0, _clip.length}, playback}); }

void Timeline::play(std::string_view animation, Playback playback) {
    const auto found = _clip.animations.find(animation);
    start({found != _clip.animations.end() ? found->second : FrameRange{}, playback});
}

bool Timeline::hasAnimation(std::string_view animation) const { return _clip.animations.contains(animation); }

void Timeline::start(Playhead playhead) {
    _playhead = playhead;
    showFrame();
}

void Timeline::advance(float seconds) {
    if (!_playhead) return;
    _playhead->advance(seconds);
    showFrame();
    if (!_playhead->hasEnded()) return;

    // Cleared first, so that what the callback starts keeps playing.
    _playhead.reset();
    // The callback may replace itself.
    if (const Callback onLastFrame = _onLastFrame) onLastFrame();
}

void Timeline::showFrame() {
    const float frame = _playhead->frame();
    for (const BoundTrack& track : _tracks) track.showFrame(frame);
}

}  // namespace engine
