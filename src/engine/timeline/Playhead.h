#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"

namespace engine {

enum class Playback { Once, Loop };

/// A stretch of a timeline.
struct FrameRange {
    float first = 0;
    float last = 0;
};

/// Moves through a stretch of frames as time passes.
class Playhead final {
public:
    static constexpr float kFramesPerSecond = 60;

    Playhead(FrameRange range, Playback playback) : _range(range), _playback(playback) {}

    void advance(float seconds) {
        _played += seconds * kFramesPerSecond;
        // Rounding errors must not put a key a frame late.
        if (std::abs(_played - std::round(_played)) < kTimeTolerance * kFramesPerSecond) _played = std::round(_played);
    }

    float frame() const {
        const bool wraps = _playback == Playback::Loop && length() > 0;
        return _range.first + static_cast<float>(wraps ? std::fmod(_played, length()) : std::min(_played, length()));
    }
    /// Counts on through the rounds of a loop.
    float framesPlayed() const { return static_cast<float>(_played); }
    bool hasEnded() const { return _playback == Playback::Once && _played >= length(); }

private:
    double length() const { return _range.last - _range.first; }

    FrameRange _range;
    Playback _playback;
    double _played = 0;
};

}  // namespace engine
