#pragma once

#include <list>

#include "engine/scene/Sprite.h"
#include "engine/text/TextLabel.h"
#include "engine/timeline/Clip.h"

namespace engine {

enum class NodeType { Node, Layout, ColorLayer, Sprite, Button, Text, BitmapText, LoadingBar, Particles, Skeleton };

/// The timeline of a file that has been nested, and whether it starts by itself.
struct NestedTimeline {
    const Clip* clip = nullptr;
    std::optional<Playback> playback;
    /// Empty for the whole timeline.
    std::string animation;
};

/// What a node file says of a node and its descendants, with nested files filled in (see docs/node-files.md).
struct NodeDescription {
    static constexpr const char* kDefaultFont = "fonts/ariblk.ttf";

    NodeType type = NodeType::Node;
    std::string name;
    /// Its offset is the position.
    LayoutRule layout;
    std::optional<Size> size;
    std::optional<Vec2> anchor;
    Vec2 scale{1, 1};
    float rotation = 0;
    int zOrder = 0;
    std::uint8_t opacity = 255;
    Color tint;
    bool visible = true;

    Color fillColor;
    std::string picture;
    Slices slices;
    bool flippedX = false;
    BlendMode blendMode = BlendMode::Normal;
    float percent = 100;
    std::string text;
    TextStyle textStyle{.font = kDefaultFont};
    /// A particle file or a skeleton file.
    std::string source;
    std::string movement;

    /// From the innermost file outwards: a file's root may be another file.
    std::vector<NestedTimeline> timelines;
    /// A list, so that references to nodes stay good while children are added.
    std::list<NodeDescription> children;

    /// Takes over one member of a JSON node; not `type`, `file`, `set` or `children`, which shape the tree.
    void readMember(const Json& member);
    /// The first node of that name, depth first, starting with this one; or null.
    NodeDescription* find(std::string_view wanted);
};

}  // namespace engine
