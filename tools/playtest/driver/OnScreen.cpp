/*
 * Finds nodes, the screen and the board in the running scene, and turns nodes and slots into
 * points. Searches by name share frontMost, while slots are looked up through currentBoard.
 * Whatever is absent comes back as null or nothing, so a caller tests the result before using it.
 */
#include "playtest/driver/OnScreen.h"

#include <typeinfo>

#include "board/matrix/GAMEMatrix.h"
#include "board/world/GAMEWorld.h"
#include "engine/platform/View.h"
#include "engine/scene/SceneController.h"

namespace playtest {

using namespace engine;

namespace {

// The search goes on past a node of the right name but the wrong type, so textOf still finds a
// label behind another kind of node.
template <class Kind>
Kind* frontMost(std::string_view name) {
    for (Node* node : scenes().runningScene()->frontToBack()) {
        if (node->name() != name || !node->isShown()) continue;
        if (auto* found = dynamic_cast<Kind*>(node)) return found;
    }
    return nullptr;
}

}  // namespace

std::string classNameOf(const Node& node) {
    // The mangled name of a class outside any namespace is its length, then its name.
    const std::string_view mangled = typeid(node).name();
    // "13GAMELayerPlay" becomes "GAMELayerPlay".
    return std::string(mangled.substr(mangled.find_first_not_of("0123456789")));
}

GAMELayer* currentScreen() {
    const std::vector<RefPtr<Node>>& layers = scenes().runningScene()->children();
    // Only the first child is looked at; if it is no GAMELayer, the cast gives null.
    return layers.empty() ? nullptr : dynamic_cast<GAMELayer*>(layers.front().get());
}

GAMEMatrix* currentBoard() {
    const GAMEWorld* world = GAMEWorld::getCurrGameWorld();
    return world ? world->_matrix : nullptr;
}

Node* frontMostNamed(std::string_view name) { return frontMost<Node>(name); }

std::optional<std::string> textOf(std::string_view name) {
    const Label* label = frontMost<Label>(name);
    return label ? std::optional(label->text()) : std::nullopt;
}

Vec2 centerOf(const Node& node) { return node.toWorld(node.size().center()); }

std::optional<Vec2> centerOf(Slot slot) {
    const GAMEMatrix* board = currentBoard();
    if (!board || !board->contains(slot)) return std::nullopt;
    return board->toWorld(board->getNodePositionByRowColIndex(slot));
}

bool isOnScreen(Vec2 point) { return Rect{View::visibleOrigin(), view().visibleSize()}.contains(point); }

}  // namespace playtest
