#pragma once

#include <list>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/render/DrawState.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/Actor.h"

namespace engine {

class Renderer;

/// How a node follows the size of its parent when the tree is laid out.
struct LayoutRule {
    /// The point of the parent, in fractions of its size, that `offset` is measured from.
    Vec2 pin;
    Vec2 offset;
    /// A fraction above 0 makes that side follow the parent's.
    Vec2 fill;
    /// Scales the node evenly until it covers the parent.
    bool cover = false;
};

/// Whether a detached node's actions, updates, timers and listeners end, or wait for it to come back.
enum class Cleanup { Yes, No };

/// An element of the scene tree. It owns its children, and is awake while it is part of a scene that has entered.
class Node : public Actor {
public:
    Node();
    ~Node() override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    // Placement

    Vec2 position() const { return _position; }
    void setPosition(Vec2 position) { _position = position; }
    void setX(float x) { _position.x = x; }
    void setY(float y) { _position.y = y; }
    Vec2 scale() const { return _scale; }
    void setScale(Vec2 scale) { _scale = scale; }
    void setScale(float scale) { _scale = {scale, scale}; }
    /// Scales the node so that it measures this much in its parent.
    void scaleToSize(Size target);
    /// Degrees clockwise, never normalised.
    float rotation() const { return _rotation; }
    void setRotation(float degrees) { _rotation = degrees; }
    virtual Size size() const { return _size; }
    void setSize(Size size) { _size = size; }
    /// The point of the node, in fractions of its size, that stands at its position. Children are measured from (0, 0).
    Vec2 anchor() const { return _anchor; }
    void setAnchor(Vec2 anchor) { _anchor = anchor; }

    void setLayoutRule(const LayoutRule& rule) { _layoutRule = std::make_unique<LayoutRule>(rule); }
    /// Sets the position as measured from the layout rule's pin, if there is a rule, so that `layOut` keeps it.
    void setOffsetFromPin(Vec2 offset);
    /// Applies the layout rules of all descendants.
    void layOut();

    // Spaces

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 localPoint) const { return toWorldTransform().apply(localPoint); }
    Vec2 toLocal(Vec2 worldPoint) const { return toWorldTransform().inverse().apply(worldPoint); }
    Vec2 worldPosition() const { return _parent ? _parent->toWorld(_position) : _position; }
    /// In the parent's space.
    Rect bounds() const { return toParentTransform().apply(Rect{{}, size()}); }
    Rect worldBounds() const { return toWorldTransform().apply(Rect{{}, size()}); }

    // Appearance

    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    /// Neither it nor any ancestor is hidden.
    bool isShown() const { return _visible && (!_parent || _parent->isShown()); }
    /// Tint and opacity multiply down the tree.
    Color tint() const { return {_color.r, _color.g, _color.b}; }
    void setTint(Color tint) { _color = {tint.r, tint.g, tint.b, _color.a}; }
    std::uint8_t opacity() const { return _color.a; }
    void setOpacity(std::uint8_t opacity) { _color.a = opacity; }
    /// For this node alone; its children keep their own.
    ShaderProgram* program() const { return _program; }
    void setProgram(ShaderProgram* program) { _program = program; }

    // The tree

    Node* parent() const { return _parent; }
    /// In drawing order: by z order, then by arrival.
    const std::vector<RefPtr<Node>>& children() const { return _children; }
    /// The direct child of that name, or null.
    Node* childNamed(std::string_view name) const;
    /// The first node of that name, depth first, starting with this one; or null.
    Node* find(std::string_view name);

    /// Makes `child`, which may be null, the latest arrival at that z order, and returns it.
    template <std::derived_from<Node> T>
    T* attach(T* child, int zOrder = 0) {
        if (child) adopt(*child, zOrder);
        return child;
    }
    /// Leaves the parent. The node lives at least until the end of the frame.
    void detach(Cleanup cleanup = Cleanup::Yes);
    /// Attaches `successor` with this node's position, z order and order of arrival, and detaches this node.
    void replaceWith(Node& successor);

    /// Below 0 is drawn behind the parent.
    int zOrder() const { return _zOrder; }
    void setZOrder(int zOrder);
    /// Reorders drawing across the whole scene. Descendants whose own is 0 take it over.
    int globalZOrder() const { return _globalZOrder; }
    void setGlobalZOrder(int globalZOrder) { _globalZOrder = globalZOrder; }
    /// This node and all its descendants, hidden ones too, the last drawn first.
    std::vector<Node*> frontToBack();

    // Actions

    static constexpr int kNoTag = -1;

    /// The action begins in the next action step.
    void run(Action action, int tag = kNoTag);
    void stopActions();
    void stopAction(int tag);
    bool isRunningAction(int tag) const;
    bool hasActions() const;

    /// Submits this node and its descendants, unless it is hidden.
    virtual void render(Renderer& renderer, const DrawState& parentState);

protected:
    /// The node has become part of a scene that has entered. Parents hear it before their children.
    virtual void onEnter() {}
    /// Follows `onEnter`: at once, or when the fade into the scene is over.
    virtual void onEnterFinished() {}
    /// Comes before `onExit`: at once, or when the fade out of the scene begins.
    virtual void onExitStarted() {}
    virtual void onExit() {}

    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}

private:
    friend class ActionRunner;
    friend class SceneController;

    enum class Presence : std::uint8_t { Outside, Entering, Present, Leaving };

    void adopt(Node& child, int zOrder);
    void insertInOrder(RefPtr<Node> child);
    void applyLayoutRule(Size parentSize);
    void enter();
    void finishEntering();
    void startExiting();
    void exit();
    void passToChildren(void (Node::*step)());
    void cleanUp();

    Vec2 _position;
    Vec2 _scale{1, 1};
    Vec2 _anchor;
    Size _size;
    float _rotation = 0;
    Color _color;
    bool _visible = true;
    bool _onActionRoster = false;
    Presence _presence = Presence::Outside;
    int _zOrder = 0;
    int _globalZOrder = 0;
    int _tag = kNoTag;
    Node* _parent = nullptr;
    std::vector<RefPtr<Node>> _children;
    std::list<RunningAction> _actions;
    std::string _name;
    std::unique_ptr<LayoutRule> _layoutRule;
    RefPtr<ShaderProgram> _program;
};

}  // namespace engine
