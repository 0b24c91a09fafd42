/*
 * Reads property lists that name a sheet and rectangles within it, and stores each rectangle under
 * its name. All files share one set of names, and each frame holds a reference to its sheet.
 */
#include "engine/render/SpriteFrames.h"

#include <algorithm>

#include "engine/files/DataFiles.h"
#include "engine/files/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// A missing or non-numeric entry counts as -1, which fails as a size and puts an origin outside
// the sheet.
std::optional<Rect> readArea(const Value& frame, Size sheet) {
    const auto number = [&frame](std::string_view key) {
        return static_cast<float>(std::clamp(frame[key].asNumber().value_or(-1), -1.0, 2.0 * kLargestBitmapSide));
    };
    const Rect area{{number("x"), number("y")}, {number("width"), number("height")}};
    const bool isSound = area.size.width > 0 && area.size.height > 0 && Rect{{}, sheet}.contains(area);
    return isSound ? std::optional(area) : std::nullopt;
}

}  // namespace

void SpriteFrames::load(const std::string& path) {
    // The path is noted before loading, so a file that fails is not tried again.
    if (!_files.insert(path).second) return;
    const Value file = loadPropertyList(path);
    if (file.isNull()) return;

    const std::string picture = file["picture"].asText();
    if (picture.empty()) return reportBadFile(path, "\"picture\" is missing");
    Texture* sheet = textures().load(picture);
    if (!sheet) return;

    for (const auto& [name, frame] : file["frames"].asMap()) {
        const std::optional<Rect> area = readArea(frame, sheet->size());
        // A bad frame ends the loading, but the frames added before it stay.
        if (!area) return reportBadFile(path, "the frame \"" + name + "\" is no part of the sheet");
        // A name that is already taken keeps its earlier frame.
        _frames.try_emplace(name, SpriteFrame{sheet, *area});
    }
}

const SpriteFrame* SpriteFrames::find(const std::string& name) const {
    const auto found = _frames.find(name);
    return found != _frames.end() ? &found->second : nullptr;
}

}  // namespace engine
