/*
 * Lets cells fall, slide and refill until nothing more can move, and collects the nuts that have
 * reached an exit. The grid changes step by step inside matrixCellMoveCheck, while each step only
 * queues an action on its cell. Straight falls, pipes and refills run to a standstill before a
 * single diagonal slide is tried, and then they get another turn.
 */
#include "board/Shorthands.h"
#include "board/cells/GAMEMatrixCellNut.h"
#include "board/matrix/GAMEMatrix.h"
#include "board/world/GAMEWorld.h"
#include "core/WeightedDraw.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr float kSecondsPerSlot = 0.1F;
constexpr std::string_view kNut = "nut";

/// Pipes may lead in a circle. A cell that has been through the same one this often rests until the next move.
constexpr int kMostPassesOfOnePipe = 3;

bool canMove(const GAMEMatrixCell* cell) { return cell && cell->_canMove; }

bool isListed(const std::vector<Slot>& list, Slot slot) { return std::ranges::find(list, slot) != list.end(); }

GAMEMatrixCell* getNewCellByTypesAndRatios(const std::vector<std::string>& types, const std::vector<float>& ratios) {
    return GAMEMatrixCell::create(types[weightedIndex(ratios, drawFraction())]);
}

}  // namespace

// The grid changes at once; each cell queues the way it has come, and they all set off together.
bool GAMEMatrix::matrixCellMoveCheck() {
    // The counters number the new cells per slot for the whole call, not for one fallStraight, so
    // a cell that enters after a slide still queues behind the earlier ones.
    _dropCounters.clear();
    bool moved = false;
    while (fallStraight() || slideOne()) moved = true;
    if (!moved) return false;

    ++_fallsInARow;
    for (GAMEMatrixCell* cell : cells()) cell->startMoveAction();
    return true;
}

bool GAMEMatrix::fallStraight() {
    bool changed = false;
    // Bottom row first, so that a cell has already made room when the one above it is looked at.
    for (int row = _rows - 1; row >= 0; --row) {
        for (int col = 0; col < _cols; ++col) {
            const Slot slot{row, col};
            if (!_matrixCells[slot]) {
                // An exit that is also a spawn slot gets a new cell only when no pipe has one to
                // give.
                changed |= checkPipe(slot) || checkNewCell(slot);
            } else if (canMove(_matrixCells[slot])) {
                changed |= searchPathStraightLineForCell(slot);
            }
        }
    }
    return changed;
}

bool GAMEMatrix::slideOne() {
    return std::ranges::any_of(
        slots(), [this](Slot slot) { return canMove(_matrixCells[slot]) && searchPathSlashLineForCell(slot); });
}

bool GAMEMatrix::checkDropDownable(Slot slot) const { return isEmpty(slot + kDown) && !isBarred(slot, kDown); }

// Either way round the corner will do: from (2, 3) to (3, 2) past (2, 2) or past (3, 3). Only bars
// close a way; the slot in between may be occupied.
bool GAMEMatrix::checkDropDownableSlash(Slot slot, Direction side) const {
    const auto isOpen = [&](Direction first, Direction second) {
        return !isBarred(slot, first) && !isBarred(slot + first, second);
    };
    return isEmpty(slot + kDown + side) && (isOpen(side, kDown) || isOpen(kDown, side));
}

bool GAMEMatrix::searchPathStraightLineForCell(Slot slot) {
    const bool falls = checkDropDownable(slot);
    for (; checkDropDownable(slot); slot = slot + kDown) stepCell(slot, slot + kDown);
    return falls;
}

bool GAMEMatrix::searchPathSlashLineForCell(Slot slot) {
    for (const Direction side : {kLeft, kRight}) {
        if (!checkDropDownableSlash(slot, side)) continue;
        stepCell(slot, slot + kDown + side);
        return true;
    }
    return false;
}

// The action is queued first, because after the move the old slot no longer holds the cell. A
// diagonal step takes the same 0.1 seconds as a straight one.
void GAMEMatrix::stepCell(Slot from, Slot to) {
    _matrixCells[from]->addMoveAction(moveBy(kSecondsPerSlot, distanceOf(to - from)));
    _matrixCells.move(from, to);
}

bool GAMEMatrix::checkPipe(Slot exit) {
    const GAMEDataLevel& level = levelData();
    for (std::size_t pipe = 0; pipe < level._pipeOutPositions.size(); ++pipe) {
        const Slot entrance = level._pipeInPositions[pipe];
        GAMEMatrixCell* cell = _matrixCells[entrance];
        if (level._pipeOutPositions[pipe] != exit || !canMove(cell)) continue;
        // Without this limit a circle of pipes could keep matrixCellMoveCheck looping. The record
        // is emptied in justUseMove.
        if (std::ranges::count(cell->_pipesPassed, pipe) >= kMostPassesOfOnePipe) continue;

        cell->_pipesPassed.push_back(pipe);
        // The cell jumps to one slot above the exit and then takes an ordinary step into it.
        cell->addMoveAction(place(getNodePositionByRowColIndex(exit + kUp)));
        cell->addMoveAction(moveBy(kSecondsPerSlot, distanceOf(kDown)));
        _matrixCells.move(entrance, exit);
        return true;
    }
    return false;
}

// Refill

bool GAMEMatrix::isSpawnSlot(Slot slot) const {
    const GAMEDataLevel& level = levelData();
    return (slot.row == 0 && level._pipeOutPositions.empty()) || isListed(level._specialDropPositions, slot) ||
           isListed(level._dropPositions, slot);
}

bool GAMEMatrix::checkNewCell(Slot slot) {
    if (!isSpawnSlot(slot)) return false;
    int& dropped = _dropCounters[formatted("Row%dCol%d", slot.row, slot.col)];
    const int droppedBefore = dropped;
    // Each new cell falls as far as it can before the next is made. With rows 0 to 2 empty and no
    // bars, cells 0, 1 and 2 come to rest in rows 2, 1 and 0; then the slot is full and the loop
    // ends.
    while (isEmpty(slot) && newCell(slot, dropped)) {
        searchPathStraightLineForCell(slot);
        ++dropped;
    }
    return dropped > droppedBefore;
}

// The cells of one pass start stacked above the slot, and arrive as one column. Each shows only for its last step, or
// the column would cover the top bar or the board above.
GAMEMatrixCell* GAMEMatrix::newCell(Slot slot, int stackIndex) {
    GAMEMatrixCell* cell = drawNewCell(slot);
    if (!cell) return nullptr;

    placeCell(cell, slot);
    // Set after placeCell, which puts the node on the slot itself. Stack index 2 starts three
    // slots up, covers two of them hidden in 0.2 seconds and shows for the last 0.1.
    cell->setPosition(getNodePositionByRowColIndex(slot + kUp * (stackIndex + 1)));
    cell->setVisible(false);
    cell->addMoveAction(moveBy(static_cast<float>(stackIndex) * kSecondsPerSlot, distanceOf(kDown * stackIndex)));
    cell->addMoveAction(call([cell] { cell->setVisible(true); }));
    cell->addMoveAction(moveBy(kSecondsPerSlot, distanceOf(kDown)));
    return cell;
}

GAMEMatrixCell* GAMEMatrix::drawNewCell(Slot slot) const {
    const GAMEDataLevel& level = levelData();
    if (level._specialDropPositions.empty()) {
        const bool needsNut = !GAMEWorld::getCurrGameWorld()->isTargetCollectOk(kNut) && !isHaveNutInMatrix();
        return GAMEMatrixCell::create(needsNut ? kNut : "random");
    }

    GAMEMatrixCell* cell = nullptr;
    // If a slot is listed more than once, the draw of its last entry counts. A slot that is not
    // listed gets a random cell.
    for (std::size_t i = 0; i < level._specialDropPositions.size(); ++i) {
        if (level._specialDropPositions[i] == slot)
            cell = drawSpecialDrop(level._specialDrops[i], level._specialDropRatios[i]);
    }
    return cell ? cell : GAMEMatrixCell::create("random");
}

GAMEMatrixCell* GAMEMatrix::drawSpecialDrop(std::vector<std::string> types, std::vector<float> ratios) const {
    GAMEMatrixCell* cell = getNewCellByTypesAndRatios(types, ratios);
    const auto nut = std::ranges::find(types, kNut) - types.begin();
    const bool isSecondNut = cell && cell->_cellType == CELL_TYPE_NUT && isHaveNutInMatrix();
    // A second nut is drawn again without the nut entry. A list of one entry is left alone, since
    // nothing would remain to draw from.
    if (!isSecondNut || types.size() < 2 || nut == std::ssize(types)) return cell;

    types.erase(types.begin() + nut);
    // The ratios may be the shorter list, so the entry is erased only where there is one.
    if (nut < std::ssize(ratios)) ratios.erase(ratios.begin() + nut);
    return getNewCellByTypesAndRatios(types, ratios);
}

// Nuts

bool GAMEMatrix::isHaveNutInMatrix() const { return !cellsOfType(CELL_TYPE_NUT).empty(); }

bool GAMEMatrix::checkNut() {
    bool collected = false;
    for (const Slot exit : levelData()._nutDesPositions) {
        auto* nut = dynamic_cast<GAMEMatrixCellNut*>(_matrixCells[exit]);
        if (!nut) continue;
        nut->collect();
        collected = true;
    }
    return collected;
}
