/*
 * Builds a tree of nodes from its description. For each description, build makes a node of the
 * right type, applies the members that all types share, attaches it to its parent, and then does
 * the same for the children before starting timelines. Layout runs once, from the root, when the
 * tree is complete.
 */
#include "engine/timeline/Instantiate.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/text/BitmapLabel.h"
#include "engine/timeline/Skeleton.h"
#include "engine/timeline/Timeline.h"
#include "engine/widget/Button.h"
#include "engine/widget/LoadingBar.h"

namespace engine {
namespace {

// Null when no picture is named. Sprites and loading bars are handed that null, while a button's
// picture is then left unset.
Texture* pictureOf(const NodeDescription& description) {
    return description.picture.empty() ? nullptr : textures().load(description.picture);
}

Node* makeSprite(const NodeDescription& description) {
    auto* sprite = make<Sprite>();
    sprite->setTexture(pictureOf(description));
    sprite->setSlices(description.slices);
    sprite->setFlippedX(description.flippedX);
    sprite->setBlendMode(description.blendMode);
    return sprite;
}

Node* makeButton(const NodeDescription& description) {
    auto* button = make<Button>();
    if (Texture* picture = pictureOf(description)) button->setPicture(picture, description.slices);
    return button;
}

Node* makeLoadingBar(const NodeDescription& description) {
    auto* bar = make<LoadingBar>();
    bar->setPicture(pictureOf(description));
    bar->setPercent(description.percent);
    return bar;
}

Node* makeSkeleton(const NodeDescription& description) {
    Skeleton* skeleton = Skeleton::fromFile(description.source);
    skeleton->play(description.movement);
    return skeleton;
}

// A Layout becomes a plain node like a Node; here they differ only in their default anchor.
Node* makeNodeOfType(const NodeDescription& description) {
    switch (description.type) {
        case NodeType::Node:
        case NodeType::Layout: break;
        // The layer starts with no area and gets its size in applyCommonMembers, if the
        // description has one.
        case NodeType::ColorLayer: return make<ColorLayer>(description.fillColor, Size{});
        case NodeType::Sprite: return makeSprite(description);
        case NodeType::Button: return makeButton(description);
        case NodeType::Text: return make<TextLabel>(description.text, description.textStyle);
        case NodeType::BitmapText: return make<BitmapLabel>(description.text, description.textStyle.font);
        case NodeType::LoadingBar: return makeLoadingBar(description);
        case NodeType::Particles: return ParticleSystem::fromFile(description.source);
        case NodeType::Skeleton: return makeSkeleton(description);
    }
    return make<Node>();
}

void applyCommonMembers(const NodeDescription& description, Node& node) {
    // Without an anchor of its own, a Node or ColorLayer gets (0, 0) and the other types (0.5,
    // 0.5).
    const bool isCentered = description.type != NodeType::Node && description.type != NodeType::ColorLayer;
    node.setName(description.name);
    node.setPosition(description.layout.offset);
    // A node without a described size keeps what its type gave it, such as a sprite the size that
    // comes with its picture.
    if (description.size) node.setSize(*description.size);
    node.setAnchor(description.anchor.value_or(isCentered ? Vec2{0.5F, 0.5F} : Vec2{}));
    node.setScale(description.scale);
    node.setRotation(description.rotation);
    node.setOpacity(description.opacity);
    node.setTint(description.tint);
    node.setVisible(description.visible);
}

// A nested timeline without playback is not started, and its clip is not touched. One with
// playback must have a clip, as it is dereferenced unchecked.
void start(const NestedTimeline& nested, Node& root) {
    if (!nested.playback) return;
    auto* timeline = make<Timeline>(*nested.clip);
    timeline->runOn(root);
    nested.animation.empty() ? timeline->play(*nested.playback) : timeline->play(nested.animation, *nested.playback);
}

/// Only a node that follows its parent gets a rule: layout must not put back what the game has moved.
bool followsParent(const LayoutRule& rule) { return rule.pin != Vec2{} || rule.fill != Vec2{} || rule.cover; }

Node* build(const NodeDescription& description, Node* parent) {
    Node* node = makeNodeOfType(description);
    applyCommonMembers(description, *node);
    if (parent) parent->attach(node, description.zOrder);
    // The root has no parent here and so gets no rule. A child with pin (0, 0), fill (0, 0) and no
    // cover gets none either and stays at the offset set as its position.
    if (parent && followsParent(description.layout)) node->setLayoutRule(description.layout);
    // Tracks find their nodes by name among the descendants, so the children must exist before a
    // timeline starts. The timelines of children therefore start before those of their parent.
    for (const NodeDescription& child : description.children) build(child, node);
    for (const NestedTimeline& timeline : description.timelines) start(timeline, *node);
    return node;
}

}  // namespace

Node* instantiate(const NodeDescription& root) {
    Node* node = build(root, nullptr);
    // Rules depend on parents and their sizes, so layout waits until the whole tree stands.
    node->layOut();
    return node;
}

}  // namespace engine
