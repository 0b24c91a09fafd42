/*
 * Builds the board from the level data and prepares it for play. createMatrix constructs the
 * matrix and runs initMatrix, which fills three layers slot by slot, draws the surroundings and
 * registers for events. The last step replaces cells that already stand in lines, and it comes at
 * the end because it needs the filled grid.
 */
#include "board/Shorthands.h"
#include "board/cells/GAMEMatrixCellAnimal.h"
#include "board/cells/GAMEMatrixCellBlockSwap.h"
#include "board/cells/GAMEMatrixCellNormal.h"
#include "board/matrix/FixtureName.h"
#include "board/matrix/GAMEMatrix.h"
#include "board/matrix/GAMEUseItemTipNode.h"
#include "core/GameEvents.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr int kLastRefreshPass = 1000;

}  // namespace

GAMEMatrix::GAMEMatrix(int rows, int cols)
    : _rows(rows),
      _cols(cols),
      _matrixCells(rows, cols),
      _matrixSecondCells(rows, cols),
      _matrixBlockSwapCells(rows, cols) {
    _slots = block({0, 0}, rows, cols);
}

GAMEMatrix* GAMEMatrix::createMatrix(int rows, int cols) {
    auto* matrix = make<GAMEMatrix>(rows, cols);
    matrix->initMatrix();
    return matrix;
}

void GAMEMatrix::initMatrix() {
    setSize({static_cast<float>(_cols) * kCellSize.width, static_cast<float>(_rows) * kCellSize.height});
    initMatrixData();
    drawBg();
    drawAround();
    drawNullCell();
    initPipeTips();
    initNutDestinationTips();
    initMapPath();
    startUpdates();
    initTouch();

    _useItemTipNode = attach(GAMEUseItemTipNode::create(), Z_TOP);
    _useItemTipNode->setVisible(false);

    listen(EVENT_TRIGGED_BINGDU, [this](Event&) { _bingDuHit = true; });
    // Entering the play scene resets the lock count, whatever its value, before the item cells are
    // set up.
    listen(EVENT_ENTER_PLAY_SCENE, [this](Event&) {
        _lockCount = 0;
        initItemCells();
    });
    firstInLineCellCheck();
}

void GAMEMatrix::initMatrixData() {
    const GAMEDataLevel& level = levelData();
    for (const Slot slot : slots()) {
        initMainCell(slot);

        GAMEMatrixCell* under = GAMEMatrixCell::create(level.getSecondCellCreateStr(level.indexOf(slot)));
        _matrixSecondCells.put(slot, under);
        attachAt(namedFixture(under, "glass", slot), slot, Z_SECOND_CELL);

        // The cast gives null both for a slot without a bar and for a cell of another type, so
        // this layer holds only block-swap cells and nulls.
        auto* bar = dynamic_cast<GAMEMatrixCellBlockSwap*>(
            GAMEMatrixCell::create(level.getBlockSwapCellCreateStr(level.indexOf(slot))));
        _matrixBlockSwapCells.put(slot, bar);
        attachAt(namedFixture(bar, "bar", slot), slot, Z_BAR);
    }
}

void GAMEMatrix::initMainCell(Slot slot) {
    const GAMEDataLevel& level = levelData();
    GAMEMatrixCell* cell = GAMEMatrixCell::create(level.getCellCreateStr(level.indexOf(slot)));
    if (!cell) return;

    placeCell(cell, slot);
    if (auto* animal = dynamic_cast<GAMEMatrixCellAnimal*>(cell)) {
        addAnimalToMatrix(animal, slot);
        animal->_corner = slot;
    }
    // The lock comes from the state layer, not from the cell's own string, so it is applied once
    // the cell is in place.
    if (level.getStateLayerCreateStr(level.indexOf(slot)) == "stateLock") cell->lockDirectly();
}

void GAMEMatrix::firstInLineCellCheck() {
    // Random replacements can form new lines, so the search repeats. Passes run from 0 to 1000, at
    // most 1001 in all, which bounds the loop when some lines cannot be broken up.
    for (int pass = 0; pass <= kLastRefreshPass && checkLinedCell(); ++pass) {
        replaceCellsOfLinedArrays();
        logLine("matrix first in refresh %d!", pass);
    }
    // Lines that could not be broken up are found again, and go off, when play starts.
    clearLines();
}

// Slots in _firstNoFreshCells and pieces in a special state stay as they are, even in a line.
void GAMEMatrix::replaceCellsOfLinedArrays() {
    const std::vector<Slot>& kept = levelData()._firstNoFreshCells;
    const auto refresh = [&](const GAMEMatrixCell* cell) {
        // A cell can stand in more than one list. If an earlier replacement took it off the board,
        // it has no slot and is passed over.
        const Slot slot = getRowColIndexByCell(cell).value_or(kNoSlot);
        GAMEMatrixCellNormal* piece = pieceAt(slot);
        if (!piece || piece->isSpecialState() || std::ranges::count(kept, slot) > 0) return;

        GAMEMatrixCell* fresh = GAMEMatrixCell::create("random");
        // The lock is carried over, or the refresh would free a locked slot.
        if (fresh && piece->isLock()) fresh->lockDirectly();
        replaceCell(*piece, fresh);
    };
    for (const Lines* lines : {&_horLinedCells, &_vecLinedCells, &_crossLinedCells}) {
        for (const CellList& line : *lines) std::ranges::for_each(line, refresh);
    }
}
