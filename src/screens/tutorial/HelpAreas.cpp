/*
 * Turns the names in a tutorial step into nodes to raise and world-space shapes to test touches
 * against. A name can stand for a board slot, the whole board, an item cell or a node, and names
 * that lead to nothing are skipped. The constructor handles the highlight first and the touch area
 * second. Each raised node is recorded in _raisedNodes, which is the list the destructor uses to
 * put the drawing order back.
 */
#include "screens/tutorial/HelpAreas.h"

#include <algorithm>

#include "board/cells/GAMEMatrixCellItem.h"
#include "board/matrix/GAMEMatrix.h"
#include "board/matrix/GAMEUseItemTipNode.h"
#include "screens/tutorial/HelpNames.h"

using namespace engine;
using namespace help_names;

namespace {

// Both values lie above 0, the order that the destructor gives back to raised nodes.
constexpr int kZLit = 1;
constexpr int kZAboveLit = 2;
// The larger side is divided by this to get a radius. A node 90 by 60 gets 50, slightly more than
// half its larger side.
constexpr float kSidePerRadius = 1.8F;
constexpr std::string_view kConfirmButton = "btn_item_ok";

Rect rectOnBoard(const GAMEMatrix& matrix, Vec2 center, Size size) {
    return matrix.toWorldTransform().apply(Rect::around(center, size));
}

// The empty centre is the origin of the board's own space, so the rectangle extends equally to all
// sides of it.
Rect boardRect(const GAMEMatrix& matrix) { return rectOnBoard(matrix, {}, matrix.size()); }

std::optional<Rect> rectNamed(std::string_view name) {
    const std::optional<Slot> slot = slotNamed(name);
    // Slots and the board are measured through the matrix, so without a board they have no
    // rectangle. Any other name is looked up as a node.
    if (slot || name == kBoard) {
        const GAMEMatrix* matrix = board();
        if (!matrix) return std::nullopt;
        return slot ? rectOnBoard(*matrix, matrix->getNodePositionByRowColIndex(*slot), kCellSize) : boardRect(*matrix);
    }
    const Node* node = nodeNamed(name);
    return node ? std::optional(node->worldBounds()) : std::nullopt;
}

HelpSysCircle circleAround(const Node& node) {
    const Size size = node.worldBounds().size;
    return {node.worldPosition(), std::max(size.width, size.height) / kSidePerRadius};
}

}  // namespace

HelpAreas::HelpAreas(const HelpStep& step) {
    using enum HelpTargets::Shape;
    // Must run before the touch area is set, which may copy the highlight's shapes. The copy is
    // from rectangles to rectangles or circles to circles, so equalsToHilight needs the same shape
    // on both sides.
    step.hilight.shape == Rects ? setHilightArea(step.hilight.names) : setHilightCircles(step.hilight.names);
    step.touch.shape == Rects ? setTouchArea(step.touch) : setTouchCircles(step.touch);
}

HelpAreas::~HelpAreas() {
    // The order is set to 0, not to an earlier value. A node that was raised twice is in the list
    // twice, which does no harm.
    for (Node* node : _raisedNodes) node->setGlobalZOrder(0);
}

bool HelpAreas::isPointInsideTouch(Vec2 point) const {
    // Circles count only when there are no rectangles. With neither, no point is inside and the
    // step accepts no touch.
    if (!_touchRects.empty())
        return std::ranges::any_of(_touchRects, [point](Rect rect) { return rect.contains(point); });
    return std::ranges::any_of(
        _touchCircles, [point](HelpSysCircle circle) { return (point - circle.center).length() <= circle.radius; });
}

void HelpAreas::setHilightArea(const Names& names) {
    const GAMEMatrix* matrix = board();
    for (const std::string& name : names) {
        if (const std::optional<Slot> slot = slotNamed(name)) {
            if (matrix) hilightCell(*matrix, *slot);
        } else if (name == kBoard) {
            if (matrix) hilightBoard(*matrix);
        } else if (name == kItemCell) {
            // Once an item cell and its neighbour are lit, the names after it are ignored. If none
            // could be lit, the loop goes on with the next name.
            if (matrix && hilightItemCell(*matrix)) return;
        } else if (Node* node = nodeNamed(name)) {
            hilightNode(*node);
        }
    }
}

void HelpAreas::setHilightCircles(const Names& names) {
    for (const std::string& name : names) {
        Node* node = nodeNamed(name);
        if (!node) continue;
        raise(*node, kZLit);
        _hilightCircles.push_back(circleAround(*node));
    }
}

void HelpAreas::setTouchArea(const HelpTargets& touch) {
    // The names listed for the touch area are added to the copied highlight, they don't replace
    // it.
    if (touch.equalsToHilight) _touchRects = _hilightRects;
    for (const std::string& name : touch.names) {
        if (const std::optional<Rect> rect = rectNamed(name)) _touchRects.push_back(*rect);
    }
}

void HelpAreas::setTouchCircles(const HelpTargets& touch) {
    if (touch.equalsToHilight) _touchCircles = _hilightCircles;
    for (const std::string& name : touch.names) {
        if (const Node* node = nodeNamed(name)) _touchCircles.push_back(circleAround(*node));
    }
}

void HelpAreas::hilightNode(Node& node) {
    raise(node, kZLit);
    if (node.name() == kConfirmButton) {
        // The button's children have a drawing order of their own, so they are raised one step
        // further to stay above the button.
        for (Node* child : node.children()) raise(*child, kZAboveLit);
    }
    _hilightRects.push_back(node.worldBounds());
}

void HelpAreas::hilightCell(const GAMEMatrix& matrix, Slot slot) {
    GAMEMatrixCell* cell = matrix.getMatrixCellByRowColIndex(slot);
    // A slot without a cell is neither raised nor measured.
    if (!cell) return;
    raise(*cell, kZLit);
    _hilightRects.push_back(rectOnBoard(matrix, cell->position(), kCellSize));
}

void HelpAreas::hilightBoard(const GAMEMatrix& matrix) {
    for (GAMEMatrixCell* cell : matrix.cells()) {
        // Cells of the null type stay below the dark layer, though the lit rectangle spans the
        // whole board.
        if (cell->_cellType != CELL_TYPE_NULL) raise(*cell, kZLit);
    }
    // One step above the cells, so that the raised cells don't cover it.
    raise(*matrix._useItemTipNode, kZAboveLit);
    _hilightRects.push_back(boardRect(matrix));
}

bool HelpAreas::hilightItemCell(const GAMEMatrix& matrix) {
    for (const Slot slot : matrix.slots()) {
        const auto* item = dynamic_cast<const GAMEMatrixCellItem*>(matrix.getMatrixCellByRowColIndex(slot));
        // The cast gives null both for a slot without a cell and for a cell of another kind, so
        // one test skips both.
        if (!item) continue;

        const auto* side = std::ranges::find_if(kNeighbours, [&](Direction step) {
            return GAMEItems::getInstance()->checkCanChoose(item->_itemId,
                                                            matrix.getMatrixCellByRowColIndex(slot + step));
        });
        if (side == kNeighbours.end()) return false;
        // Lights the neighbour as well as the item cell. Each adds its own rectangle, so a touch
        // area that equals the highlight accepts touches on both.
        hilightCell(matrix, slot + *side);
        hilightCell(matrix, slot);
        return true;
    }
    return false;
}

void HelpAreas::raise(Node& node, int globalZOrder) {
    node.setGlobalZOrder(globalZOrder);
    // Every change of order goes through here, because a node missing from this list would stay
    // raised after the step.
    _raisedNodes.emplace_back(&node);
}
