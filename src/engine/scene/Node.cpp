/*
 * Keeps the scene tree in order: siblings stay sorted by z order, and moving a node in or out of
 * the tree drives its subtree through the presence steps. `adopt` detaches the child from its old
 * parent, links it in and brings it as far into the scene as the new parent has come. `detach`
 * runs the exit steps while the parent link still stands, and cuts it afterwards. Drawing and
 * `frontToBack` share one walk: children below z 0, the node, then the other children.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/action/ActionRunner.h"

namespace engine {
namespace {

struct DrawnNode {
    Node* node;
    int globalZ;
};

void listInTreeOrder(Node& node, int inheritedZ, std::vector<DrawnNode>& listed) {
    const int globalZ = node.globalZOrder() != 0 ? node.globalZOrder() : inheritedZ;
    auto child = node.children().begin();
    for (; child != node.children().end() && (*child)->zOrder() < 0; ++child) listInTreeOrder(**child, globalZ, listed);
    listed.push_back({&node, globalZ});
    for (; child != node.children().end(); ++child) listInTreeOrder(**child, globalZ, listed);
}

// An empty side has no ratio; 1 leaves the scale alone and avoids dividing by zero.
float ratio(float target, float actual) { return actual > 0 ? target / actual : 1; }

}  // namespace

Node::Node() { setAwake(false); }

Node::~Node() {
    if (_onActionRoster) actionRunner().forget(*this);
    // Children held elsewhere outlive this node and must not keep a pointer to it.
    for (Node* child : _children) child->_parent = nullptr;
}

void Node::scaleToSize(Size target) {
    _scale = {ratio(target.width, size().width), ratio(target.height, size().height)};
}

void Node::setOffsetFromPin(Vec2 offset) {
    if (_layoutRule) _layoutRule->offset = offset;
    // Without a parent the bare offset is stored until `layOut` adds the pin. A pin of (0.5, 0.5)
    // in a 200 by 100 parent and an offset of (10, 0) give (110, 50).
    _position = _layoutRule && _parent ? _parent->size().at(_layoutRule->pin) + offset : offset;
}

void Node::layOut() {
    for (Node* child : _children) {
        // The child gets its own size before its descendants are laid out, since their rules read
        // that size.
        if (child->_layoutRule) child->applyLayoutRule(size());
        child->layOut();
    }
}

void Node::applyLayoutRule(Size parentSize) {
    const LayoutRule& rule = *_layoutRule;
    _position = parentSize.at(rule.pin) + rule.offset;
    if (rule.fill.x > 0) _size.width = parentSize.width * rule.fill.x;
    if (rule.fill.y > 0) _size.height = parentSize.height * rule.fill.y;
    // The larger ratio covers both sides: a 100 by 50 node in a 200 by 200 parent gets max(2, 4) =
    // 4 and measures 400 by 200. This follows the fill, which may have changed the size.
    if (rule.cover) setScale(std::max(ratio(parentSize.width, size().width), ratio(parentSize.height, size().height)));
}

Transform Node::toParentTransform() const {
    Transform transform{{_scale.x, 0}, {0, _scale.y}, _position};
    if (_rotation != 0) {
        const float sine = std::sin(_rotation / kDegreesPerRadian);
        const float cosine = std::cos(_rotation / kDegreesPerRadian);
        // Positive angles turn clockwise with y pointing up: at 90 degrees the x axis becomes (0,
        // -1).
        transform.xAxis = Vec2{cosine, -sine} * _scale.x;
        transform.yAxis = Vec2{sine, cosine} * _scale.y;
    }
    // Shifts the origin so that the anchor lands on `_position`. It needs the finished axes,
    // because the shift is itself scaled and rotated.
    if (_anchor != Vec2{}) transform.offset = transform.apply(-size().at(_anchor));
    return transform;
}

Transform Node::toWorldTransform() const {
    return _parent ? _parent->toWorldTransform() * toParentTransform() : toParentTransform();
}

Node* Node::childNamed(std::string_view name) const {
    const auto found = std::ranges::find_if(_children, [name](const Node* child) { return child->_name == name; });
    return found != _children.end() ? found->get() : nullptr;
}

Node* Node::find(std::string_view name) {
    if (_name == name) return this;
    for (Node* child : _children) {
        if (Node* found = child->find(name)) return found;
    }
    return nullptr;
}

void Node::adopt(Node& child, int zOrder) {
    // Moving a node between parents keeps its actions, as nothing is cleaned up here.
    child.detach(Cleanup::No);
    child._parent = this;
    child._zOrder = zOrder;
    insertInOrder(&child);
    // Under a parent that is still entering, the child only enters; it finishes later, when the
    // parent passes that step down.
    if (_presence != Presence::Outside) child.enter();
    if (_presence == Presence::Present) child.finishEntering();
}

void Node::insertInOrder(RefPtr<Node> child) {
    // The upper bound lies behind siblings of equal z order: a new 5 among 0, 5, 9 goes between 5
    // and 9.
    const auto place =
        std::ranges::upper_bound(_children, child->_zOrder, {}, [](const Node* n) { return n->_zOrder; });
    _children.insert(place, std::move(child));
}

void Node::detach(Cleanup cleanup) {
    if (_parent) {
        // The parent may own the last reference, and the hooks and the clean-up below still need
        // the node.
        holdForFrame(this);
        startExiting();
        exit();
    }
    // An exit hook may have detached the node already.
    if (_parent) std::erase(std::exchange(_parent, nullptr)->_children, this);
    if (cleanup == Cleanup::Yes) cleanUp();
}

void Node::replaceWith(Node& successor) {
    if (!_parent) return;
    successor._position = _position;
    _parent->adopt(successor, _zOrder);
    auto& siblings = _parent->_children;
    const auto placeOf = [&siblings](const Node* node) { return std::find(siblings.begin(), siblings.end(), node); };
    // `adopt` has put the successor last among its equals in z order. The swap gives it this
    // node's place without breaking the sorting.
    std::iter_swap(placeOf(this), placeOf(&successor));
    detach();
}

void Node::setZOrder(int zOrder) {
    _zOrder = zOrder;
    if (!_parent) return;
    // Erasing may drop the last reference, so this one carries the node over to its new place. No
    // enter or exit hook runs.
    RefPtr<Node> self(this);
    std::erase(_parent->_children, this);
    _parent->insertInOrder(std::move(self));
}

std::vector<Node*> Node::frontToBack() {
    std::vector<DrawnNode> drawn;
    listInTreeOrder(*this, 0, drawn);
    // A stable sort keeps tree order among nodes of equal global z. The result is then filled from
    // the back, which puts the last drawn first.
    std::ranges::stable_sort(drawn, {}, &DrawnNode::globalZ);

    std::vector<Node*> nodes(drawn.size());
    std::ranges::transform(drawn, nodes.rbegin(), &DrawnNode::node);
    return nodes;
}

// Walks a copy whose references keep each child alive through the step. A child that a hook has
// moved away fails the parent check and is skipped.
void Node::passToChildren(void (Node::*step)()) {
    // A hook may attach or detach nodes.
    for (Node* child : std::vector(_children)) {
        if (child->_parent == this) (child->*step)();
    }
}

void Node::enter() {
    // An earlier hook may have taken the parent out of the scene again.
    if (_presence != Presence::Outside || (_parent && !_parent->isAwake())) return;
    // Set before the hook, so that a child attached in `onEnter` enters at once through `adopt`.
    // The pass over the children then finds it entered and does nothing.
    _presence = Presence::Entering;
    setAwake(true);
    onEnter();
    passToChildren(&Node::enter);
}

void Node::finishEntering() {
    if (_presence != Presence::Entering) return;
    _presence = Presence::Present;
    // Children hear `onEnterFinished` before their parent, the reverse of `onEnter`. Both exit
    // steps also go from the children up.
    passToChildren(&Node::finishEntering);
    onEnterFinished();
}

void Node::startExiting() {
    // A node that is still entering passes, so it can hear `onExitStarted` without having heard
    // `onEnterFinished`.
    if (_presence == Presence::Outside || _presence == Presence::Leaving) return;
    _presence = Presence::Leaving;
    passToChildren(&Node::startExiting);
    onExitStarted();
}

void Node::exit() {
    if (_presence == Presence::Outside) return;
    _presence = Presence::Outside;
    setAwake(false);
    passToChildren(&Node::exit);
    onExit();
}

void Node::cleanUp() {
    stopActions();
    withdraw();
    passToChildren(&Node::cleanUp);
}

void Node::run(Action action, int tag) { actionRunner().start(*this, std::move(action), tag); }

void Node::stopActions() {
    // Entries are flagged and stay in the list, so references into it remain valid. The queries
    // below pass over flagged ones.
    for (RunningAction& action : _actions) action.stopped = true;
}

void Node::stopAction(int tag) {
    // Several actions may share a tag, and all of them stop. Or-ing keeps entries with other tags
    // stopped if they were.
    for (RunningAction& action : _actions) action.stopped |= action.tag == tag;
}

bool Node::isRunningAction(int tag) const {
    return std::ranges::any_of(_actions,
                               [tag](const RunningAction& action) { return !action.stopped && action.tag == tag; });
}

bool Node::hasActions() const { return !std::ranges::all_of(_actions, &RunningAction::stopped); }

void Node::render(Renderer& renderer, const DrawState& parentState) {
    // Leaves out the whole subtree: opacity multiplies down the tree, so below an opacity of 0
    // nothing would show.
    if (!_visible || _color.a == 0) return;
    const DrawState state{parentState.toWorld * toParentTransform(), parentState.color * _color,
                          _globalZOrder != 0 ? _globalZOrder : parentState.globalZ, _program};

    auto child = _children.begin();
    for (; child != _children.end() && (*child)->_zOrder < 0; ++child) (*child)->render(renderer, state);
    draw(renderer, state);
    for (; child != _children.end(); ++child) (*child)->render(renderer, state);
}

}  // namespace engine
