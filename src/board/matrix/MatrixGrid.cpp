/*
 * Converts between slots and positions, and puts cells into the grid or lists them. Positions are
 * measured from the board's centre with y pointing up, whereas rows count downwards, so the
 * conversions flip the sign of the row. The grid records which cell is where, and placeCell brings
 * the node in line with it.
 */
#include "board/Shorthands.h"
#include "board/cells/GAMEMatrixCellBlockSwap.h"
#include "board/cells/GAMEMatrixCellNormal.h"
#include "board/matrix/GAMEMatrix.h"

using namespace engine;

namespace {

int indexAt(float slotsFromEdge, int count) {
    // The range is checked before the cast, since truncation would turn -0.3 into index 0.
    return slotsFromEdge >= 0 && slotsFromEdge < static_cast<float>(count) ? static_cast<int>(slotsFromEdge) : -1;
}

}  // namespace

Vec2 GAMEMatrix::distanceOf(Direction step) {
    return kCellSize.at({static_cast<float>(step.cols), static_cast<float>(-step.rows)});
}

Vec2 GAMEMatrix::getNodePositionByRowColIndex(Slot slot) const {
    // With cells 10 wide on a board 90 wide, column 0 lies at x = -40 and column 2 at -20. On the
    // way back getColIndexByPoint gets 2.5 from -20, which gives 2.
    const Vec2 firstSlot = size().at({-0.5F, 0.5F}) + kCellSize.at({0.5F, -0.5F});
    return firstSlot + distanceOf(slot - Slot{0, 0});
}

int GAMEMatrix::getRowIndexByPoint(Vec2 point) const {
    return indexAt((size().height / 2 - point.y) / kCellSize.height, _rows);
}

int GAMEMatrix::getColIndexByPoint(Vec2 point) const {
    return indexAt((point.x + size().width / 2) / kCellSize.width, _cols);
}

std::vector<Slot> GAMEMatrix::block(Slot topLeft, int rows, int cols) const {
    std::vector<Slot> found;
    for (int row = topLeft.row; row < topLeft.row + rows; ++row) {
        for (int col = topLeft.col; col < topLeft.col + cols; ++col) {
            // Slots beyond the edge are left out: a 2 by 2 block from (-1, -1) yields just (0, 0).
            if (contains({row, col})) found.push_back({row, col});
        }
    }
    return found;
}

bool GAMEMatrix::isBarred(Slot slot, Direction side) const {
    const auto liesOn = [](const GAMEMatrixCellBlockSwap* bar, Direction edge) { return bar && bar->side() == edge; };
    // Either of the two slots that share an edge may hold the bar, so the right side of (2, 3) is
    // also looked up as the left side of (2, 4).
    return liesOn(barAt(slot), side) || liesOn(barAt(slot + side), -side);
}

bool GAMEMatrix::isPlayable(Slot slot) const {
    const GAMEMatrixCell* cell = _matrixCells[slot];
    return contains(slot) && (!cell || cell->_cellType != CELL_TYPE_NULL);
}

GAMEMatrixCellNormal* GAMEMatrix::pieceAt(Slot slot) const { return asPiece(_matrixCells[slot]); }

CellList GAMEMatrix::cells() const {
    CellList found;
    for (const Slot slot : slots()) {
        if (GAMEMatrixCell* cell = _matrixCells[slot]) found.emplace_back(cell);
    }
    return found;
}

CellList GAMEMatrix::cellsOfType(CellType type) const {
    CellList found = cells();
    std::erase_if(found, [type](const GAMEMatrixCell* cell) { return cell->_cellType != type; });
    return found;
}

std::vector<GAMEMatrixCellNormal*> GAMEMatrix::pieces() const {
    Pieces found;
    for (const Slot slot : slots()) {
        if (GAMEMatrixCellNormal* piece = pieceAt(slot)) found.push_back(piece);
    }
    return found;
}

// The corner is the bottom right slot of the block. Its slots hold the same pointer, so cells()
// lists the animal once for each of them.
void GAMEMatrix::addAnimalToMatrix(GAMEMatrixCell* animal, Slot corner) {
    for (const Slot slot : block(corner + kUp + kLeft, 2, 2)) _matrixCells.put(slot, animal);
}

void GAMEMatrix::attachAt(Node* node, Slot slot, BoardZOrder zOrder) {
    if (attach(node, zOrder)) node->setPosition(getNodePositionByRowColIndex(slot));
}

void GAMEMatrix::placeCell(GAMEMatrixCell* cell, Slot slot) {
    if (addCellToMatrixCells(cell, slot)) attachAt(cell, slot, Z_CELL);
}

void GAMEMatrix::placeSpecial(GAMEMatrixCell* special, Slot slot) {
    placeCell(special, slot);
    special->attach(GAMEUtility::runCommonActionTimeLine(EFFECT_TESHUTANGGUO_SHENGCHENG, Playback::Once));
}

void GAMEMatrix::replaceCell(GAMEMatrixCell& old, GAMEMatrixCell* successor) {
    // The slot is found through the old cell, so the grid must still hold it at this point.
    placeCell(successor, getRowColIndexByCell(&old).value_or(kNoSlot));
    old.detach();
}
