/*
 * Reads a clip from JSON and checks it on the way: readClip goes through the tracks, readTrack
 * through their keys, and readKey reads each value as its track's property demands. What breaks a
 * rule is reported through reject on the element concerned. Playback relies on the results, above
 * all on keys that exist and are in order.
 */
#include "engine/timeline/Clip.h"

#include "engine/base/Log.h"
#include "engine/files/Json.h"

namespace engine {
namespace {

constexpr float kLargestScale = 1000;
constexpr std::size_t kMaxTracks = 2000;

constexpr Choice<Track::Property> kProperties[] = {
    {"position", Track::Position}, {"scale", Track::Scale}, {"rotation", Track::Rotation},
    {"opacity", Track::Opacity},   {"tint", Track::Tint},   {"visible", Track::Visible},
    {"picture", Track::Picture},
};

// The kind stored here must match the one that BoundTrack::showFrame asks for, since std::get
// throws on another. A new property needs a case in both.
TrackKey::Value readValue(const Json& json, Track::Property property) {
    switch (property) {
        case Track::Position: return json.pair();
        case Track::Scale: return readScale(json);
        case Track::Rotation: return json.number();
        case Track::Opacity: return json.number(0, 255);
        case Track::Tint: return json.color();
        case Track::Visible: return json.flag();
        case Track::Picture: return json.text();
    }
    return {};
}

Easing readEasing(const Json& json) {
    const std::optional<Easing> easing = Easing::named(json.text());
    if (!easing) json.reject("is no known easing");
    return easing.value_or(Easing{});
}

TrackKey readKey(const Json& json, Track::Property property) {
    // A key is [frame, value] or [frame, value, easing]. A longer list is held against three parts
    // and a shorter one against two.
    const bool isEased = json.items().size() > 2;
    const std::vector<Json> parts = json.tuple(isEased ? 3 : 2);
    return {parts[0].number(0), readValue(parts[1], property), isEased ? readEasing(parts[2]) : Easing{}};
}

Track readTrack(const Json& json) {
    json.allowOnly({"node", "property", "keys"});
    Track track{json["node"].text(), json["property"].oneOf(kProperties)};
    for (const Json& item : json["keys"].items()) {
        TrackKey key = readKey(item, track.property);
        // momentAt searches the keys by bisection, which needs them sorted. Equal frames are
        // allowed and make the value jump: two keys at 10 switch from one value to the other
        // there.
        if (!track.keys.empty() && key.frame < track.keys.back().frame)
            item.reject("is earlier than the key before it");
        track.keys.push_back(std::move(key));
    }
    // momentAt takes the first key without looking whether there is one.
    if (track.keys.empty()) json["keys"].reject("must hold a key");
    return track;
}

}  // namespace

Clip readClip(const Json& json) {
    Clip clip{json["length"].number(0)};
    for (const Json& track : json["tracks"].items()) clip.tracks.push_back(readTrack(track));
    if (clip.tracks.size() > kMaxTracks) json.reject(formatted("has over %zu tracks", kMaxTracks));

    for (const Json& animation : json["animations"].members()) {
        // The length must have been read by now, as it limits the ranges. First and last may be
        // equal, which gives a range of a single frame.
        const auto [first, last] = animation.pair(0, clip.length);
        if (first > last) animation.reject("ends before it begins");
        clip.animations[animation.key()] = {first, last};
    }
    return clip;
}

Vec2 readScale(const Json& json) {
    // A single 2 means (2, 2), a list sets both axes apart, and negative factors are accepted.
    if (json.isList()) return json.pair(-kLargestScale, kLargestScale);
    const float scale = json.number(-kLargestScale, kLargestScale);
    return {scale, scale};
}

}  // namespace engine
