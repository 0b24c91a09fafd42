#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/action/Easing.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/timeline/Playhead.h"

namespace engine {

class Json;

struct TrackKey {
    /// The kind follows from the track's property; a text is the path of a picture.
    using Value = std::variant<Vec2, float, Color, bool, std::string>;

    float frame = 0;
    Value value;
    /// Of the way to the next key.
    Easing easing;
};

struct Track {
    enum Property { Position, Scale, Rotation, Opacity, Tint, Visible, Picture };

    std::string nodeName;
    Property property = Position;
    /// At least one, in the order of their frames.
    std::vector<TrackKey> keys;
};

/// What a file says of a timeline or a movement. Every timeline that plays it shares it.
struct Clip {
    float length = 0;
    std::vector<Track> tracks;
    std::map<std::string, FrameRange, std::less<>> animations;
};

[[nodiscard]] Clip readClip(const Json& json);

/// A number, or [x, y].
Vec2 readScale(const Json& json);

}  // namespace engine
