/*
 * Turns the members of one JSON node into fields of a NodeDescription, driven by a table that ties
 * a member name to the node types that accept it and to a function that stores the value.
 * readMember() picks the row by name and by the node's `type`, so `type` has to be set before
 * members are read. Limits on numbers go to the JSON reader along with the request for the value.
 * find() searches a tree by name, finished or still growing, and gives access to the node itself.
 */
#include "engine/timeline/NodeDescription.h"

#include <algorithm>

#include "engine/files/Json.h"

namespace engine {
namespace {

constexpr float kLargestFraction = 100;
constexpr float kLargestFill = 2;
constexpr float kLargestSide = 16384;
constexpr float kLargestTextBox = 2048;
constexpr float kLargestFont = 256;
constexpr float kWidestTextEdge = 32;

constexpr Choice<BlendMode> kBlendModes[] = {{"normal", BlendMode::Normal}, {"add", BlendMode::Add}};
constexpr Choice<TextAlign> kAlignments[] = {
    {"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}};

Vec2 readFractions(const Json& json) { return json.pair(-kLargestFraction, kLargestFraction); }

Size readSize(const Json& json, float most) {
    const auto [width, height] = json.pair(0, most);
    return {width, height};
}

Slices readSlices(const Json& json) {
    const std::vector<Json> borders = json.tuple(4);
    const auto border = [&borders](int index) { return borders[index].number(0, kLargestSide); };
    return {border(0), border(1), border(2), border(3)};
}

TextOutline readOutline(const Json& json) {
    json.allowOnly({"color", "width"});
    return {json["color"].color(), json["width"].number(0, kWidestTextEdge)};
}

TextShadow readShadow(const Json& json) {
    json.allowOnly({"color", "offset"});
    return {json["color"].color(), json["offset"].pair(-kWidestTextEdge, kWidestTextEdge)};
}

// What `play` means depends on the timelines taken over from nested files, so these must be in the
// node before its members are read. Without any, only a skeleton accepts it, and the text is kept
// as the movement without being looked up here.
void readPlay(NodeDescription& node, const Json& json) {
    const std::string what = json.text();
    if (node.timelines.empty()) {
        if (node.type != NodeType::Skeleton) json.reject("needs a skeleton, or a nested file with a timeline");
        node.movement = what;
        return;
    }
    // The last timeline belongs to the outermost nested file, the one that this node names
    // directly. Those of files further in stay as they are.
    NestedTimeline& timeline = node.timelines.back();
    const bool isWhole = what == "once" || what == "loop";
    // `once` and `loop` stand for the whole timeline, so an animation with either name cannot be
    // chosen here.
    if (!isWhole && !timeline.clip->animations.contains(what)) json.reject("names no animation of the nested file");
    // A named animation loops: `once` gives Once with no animation name, `loop` gives Loop with
    // none, and any other text gives Loop with that name.
    timeline.playback = what == "once" ? Playback::Once : Playback::Loop;
    timeline.animation = isWhole ? "" : what;
}

// Sprite is the fourth enumerator, value 3, so its bit is 8; Button has 16, and a row for both
// holds 24. There must not be more types than an unsigned has bits.
constexpr unsigned bitOf(NodeType type) { return 1U << static_cast<unsigned>(type); }

constexpr unsigned kAnyType = ~0U;
constexpr unsigned kColorLayer = bitOf(NodeType::ColorLayer);
constexpr unsigned kSprite = bitOf(NodeType::Sprite);
constexpr unsigned kButton = bitOf(NodeType::Button);
constexpr unsigned kText = bitOf(NodeType::Text);
constexpr unsigned kBitmapText = bitOf(NodeType::BitmapText);
constexpr unsigned kLoadingBar = bitOf(NodeType::LoadingBar);
constexpr unsigned kParticles = bitOf(NodeType::Particles);
constexpr unsigned kSkeleton = bitOf(NodeType::Skeleton);

// A row of the table. One name may have several rows as long as their types do not overlap:
// `color` sets `fillColor` on a color layer but `textStyle.color` on a text.
struct Member {
    std::string_view name;
    /// One bit for each type that has it.
    unsigned types;
    // A plain function pointer, so that lambdas without captures and readPlay() fit in the same
    // constexpr table.
    void (*read)(NodeDescription&, const Json&);
};

// clang-format off
constexpr Member kMembers[] = {
    {"name",     kAnyType,    [](auto& node, auto& json) { node.name = json.text(); }},
    {"position", kAnyType,    [](auto& node, auto& json) { node.layout.offset = json.pair(); }},
    {"pin",      kAnyType,    [](auto& node, auto& json) { node.layout.pin = readFractions(json); }},
    {"fill",     kAnyType,    [](auto& node, auto& json) { node.layout.fill = json.pair(0, kLargestFill); }},
    {"cover",    kAnyType,    [](auto& node, auto& json) { node.layout.cover = json.flag(); }},
    {"size",     kAnyType,    [](auto& node, auto& json) { node.size = readSize(json, kLargestSide); }},
    {"anchor",   kAnyType,    [](auto& node, auto& json) { node.anchor = readFractions(json); }},
    {"scale",    kAnyType,    [](auto& node, auto& json) { node.scale = readScale(json); }},
    {"rotation", kAnyType,    [](auto& node, auto& json) { node.rotation = json.number(); }},
    {"z",        kAnyType,    [](auto& node, auto& json) { node.zOrder = json.integer(); }},
    {"opacity",  kAnyType,    [](auto& node, auto& json) { node.opacity = toChannel(json.number(0, 255)); }},
    {"tint",     kAnyType,    [](auto& node, auto& json) { node.tint = json.color(); }},
    {"visible",  kAnyType,    [](auto& node, auto& json) { node.visible = json.flag(); }},
    {"play",     kAnyType,    readPlay},
    {"color",    kColorLayer, [](auto& node, auto& json) { node.fillColor = json.color(); }},
    {"flipX",    kSprite,     [](auto& node, auto& json) { node.flippedX = json.flag(); }},
    {"blend",    kSprite,     [](auto& node, auto& json) { node.blendMode = json.oneOf(kBlendModes); }},
    {"percent",  kLoadingBar, [](auto& node, auto& json) { node.percent = json.number(0, 100); }},

    {"color",    kText, [](auto& node, auto& json) { node.textStyle.color = json.color(); }},
    {"fontSize", kText, [](auto& node, auto& json) { node.textStyle.fontSize = json.number(1, kLargestFont); }},
    {"outline",  kText, [](auto& node, auto& json) { node.textStyle.outline = readOutline(json); }},
    {"shadow",   kText, [](auto& node, auto& json) { node.textStyle.shadow = readShadow(json); }},
    {"align",    kText, [](auto& node, auto& json) { node.textStyle.align = json.oneOf(kAlignments); }},
    {"box",      kText, [](auto& node, auto& json) { node.textStyle.box = readSize(json, kLargestTextBox); }},

    {"text",     kText | kBitmapText,             [](auto& node, auto& json) { node.text = json.text(); }},
    {"font",     kText | kBitmapText,             [](auto& node, auto& json) { node.textStyle.font = json.text(); }},
    {"slices",   kSprite | kButton,               [](auto& node, auto& json) { node.slices = readSlices(json); }},
    {"picture",  kSprite | kButton | kLoadingBar, [](auto& node, auto& json) { node.picture = json.text(); }},
    {"source",   kParticles | kSkeleton,          [](auto& node, auto& json) { node.source = json.text(); }},
};
// clang-format on

}  // namespace

void NodeDescription::readMember(const Json& member) {
    // Name and type bit must both match, so `percent` on a sprite finds no row, just like a
    // misspelt name.
    const auto* known = std::ranges::find_if(
        kMembers, [&](const Member& each) { return each.name == member.key() && (each.types & bitOf(type)) != 0; });
    if (known == std::end(kMembers)) return member.reject("is no member of this type of node");
    known->read(*this, member);
}

// The result points into this tree and not to a copy, so callers change the description through
// it.
NodeDescription* NodeDescription::find(std::string_view wanted) {
    if (name == wanted) return this;
    for (NodeDescription& child : children) {
        if (NodeDescription* found = child.find(wanted)) return found;
    }
    return nullptr;
}

}  // namespace engine
