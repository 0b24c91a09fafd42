/*
 * Handles touches on the board: dragging from a cell into a neighbouring slot swaps the two,
 * touching an item cell uses it, and while a booster is being aimed a touch picks its target. A
 * swap changes the grid at once and leaves the pair in _swapCellFirst and _swapCellSecond. The
 * update loop then either finds a match and counts a move, or swaps the pair back.
 */
#include "board/Shorthands.h"
#include "board/cells/GAMEMatrixCellItem.h"
#include "board/matrix/GAMEMatrix.h"
#include "board/matrix/GAMEUseItemTipNode.h"

using namespace engine;

namespace {

constexpr float kSwapSeconds = 0.2F;

bool canSwap(const GAMEMatrixCell* cell) { return cell && cell->_canSwap; }

}  // namespace

void GAMEMatrix::initTouch() {
    listenToTouches({.began = [this](const Touch& touch, Event&) { return onTouchBegan(touch); },
                     .moved = [this](const Touch& touch, Event&) { onTouchMoved(touch); }});
}

bool GAMEMatrix::onTouchBegan(const Touch& touch) {
    if (_superTime) return false;
    const Slot slot = slotAt(toLocal(touch.location));
    // Aiming is answered before the isIdle test, so a target can be picked while the board is
    // still busy.
    if (_useItemState) return onTouchBeganUseItemState(slot);
    if (!isIdle() || !canSwap(_matrixCells[slot])) return false;

    if (auto* item = dynamic_cast<GAMEMatrixCellItem*>(_matrixCells[slot])) {
        item->use();
        return false;
    }
    _touchSlot = slot;
    return true;
}

void GAMEMatrix::onTouchMoved(const Touch& touch) {
    if (_useItemState || !isIdle()) return;
    const Slot slot = slotAt(toLocal(touch.location));
    if (checkSwapable(_touchSlot, slot)) swapTwoCellPosition(_touchSlot, slot, false);
}

bool GAMEMatrix::checkSwapable(Slot from, Slot to) const {
    // canSwap fails on an empty slot, so a true result also tells the caller that both slots hold
    // a cell.
    return areNeighbours(from, to) && canSwap(_matrixCells[from]) && canSwap(_matrixCells[to]) &&
           !isBarred(from, to - from);
}

void GAMEMatrix::swapTwoCellPosition(Slot first, Slot second, bool swapBack) {
    GAMEMatrixCell* moved = _matrixCells[first];
    GAMEMatrixCell* other = _matrixCells[second];
    if (!moved || !other) return;

    moved->swapMove(second - first, kSwapSeconds);
    other->swapMove(first - second, kSwapSeconds);
    _matrixCells.put(second, moved);
    _matrixCells.put(first, other);
    // A swap back leaves no pair behind; otherwise it would count as a new pending swap and be
    // undone in turn.
    _swapCellFirst = swapBack ? nullptr : moved;
    _swapCellSecond = swapBack ? nullptr : other;
}

// Aiming a booster

bool GAMEMatrix::startUseItemState() {
    const GAMEItems& items = *GAMEItems::getInstance();
    if (items.needChooseTargetToUse(items.currItemId)) {
        std::vector<Slot> candidates;
        std::ranges::copy_if(slots(), std::back_inserter(candidates),
                             [this](Slot slot) { return _matrixCells[slot] && isPlayable(slot); });
        // The random draw below ends only if some candidate qualifies, so the case of none is
        // settled here, before any state has changed.
        if (std::ranges::none_of(candidates, [this](Slot slot) { return canAimAt(slot); })) return false;

        Slot target = kNoSlot;
        while (!canAimAt(target)) target = candidates[randomIndex(candidates)];
        aimAt(target);
        _useItemTipNode->setVisible(true);
        _useItemTipNode->setIcon(items.getItemNeiBuIcon(items.currItemId));
    }
    _useItemState = true;
    return true;
}

void GAMEMatrix::endUseItemState() {
    _useItemState = false;
    _useItemSlot = kNoSlot;
    _useItemTipNode->setVisible(false);
}

// A touch only moves the aim; the booster is not used here.
bool GAMEMatrix::onTouchBeganUseItemState(Slot slot) {
    if (!canAimAt(slot)) return false;
    aimAt(slot);
    return true;
}

bool GAMEMatrix::canAimAt(Slot slot) const {
    const GAMEItems& items = *GAMEItems::getInstance();
    return isPlayable(slot) && items.checkCanChoose(items.currItemId, _matrixCells[slot]);
}

void GAMEMatrix::aimAt(Slot slot) {
    _useItemSlot = slot;
    _useItemTipNode->setPosition(getNodePositionByRowColIndex(slot));
}
