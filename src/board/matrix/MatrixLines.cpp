/*
 * Finds lines of three or more matching cells and merges those that cross. checkLinedCell first
 * gathers horizontal and vertical lines and notes the cells that lie in both as pivots, then moves
 * the lines through each pivot into one group. A merged line leaves its first list, so
 * cellsDestroy does not go through it twice.
 */
#include "board/matrix/GAMEMatrix.h"

namespace {

constexpr int kShortestLine = 3;

bool holds(const CellList& line, const GAMEMatrixCell* cell) {
    return std::ranges::find(line, cell, &CellRef::get) != line.end();
}

bool anyHolds(const std::vector<CellList>& lines, const GAMEMatrixCell* cell) {
    return std::ranges::any_of(lines, [cell](const CellList& line) { return holds(line, cell); });
}

/// Moves the first of the lines that runs through the cell into the group.
void absorbLine(CellList& group, std::vector<CellList>& lines, const GAMEMatrixCell* cell) {
    const auto line = std::ranges::find_if(lines, [cell](const CellList& each) { return holds(each, cell); });
    if (line == lines.end()) return;
    for (const CellRef& member : *line) {
        // The pivot is in both lines but enters the group once, so 3 + 3 cells make 5.
        if (!holds(group, member)) group.push_back(member);
    }
    lines.erase(line);
}

}  // namespace

bool GAMEMatrix::isInHorLineArray(const GAMEMatrixCell* cell) const { return anyHolds(_horLinedCells, cell); }

bool GAMEMatrix::isInVecLineArray(const GAMEMatrixCell* cell) const { return anyHolds(_vecLinedCells, cell); }

bool GAMEMatrix::isInCrossLineArray(const GAMEMatrixCell* cell) const { return anyHolds(_crossLinedCells, cell); }

void GAMEMatrix::clearLines() {
    _horLinedCells.clear();
    _vecLinedCells.clear();
    _crossLinedCells.clear();
    _crossPivotCells.clear();
}

bool GAMEMatrix::checkLinedCell() {
    clearLines();
    for (const Slot slot : slots()) {
        // Both searches run for each slot; joined by && the second would be skipped and vertical
        // lines missed.
        const bool across = findHorLinedCell(slot);
        const bool down = findVecLinedCell(slot);
        if (!across || !down) continue;
        _crossPivotCells.emplace_back(_matrixCells[slot]);
        _matrixCells[slot]->_inCrossLine = true;
    }
    // Merging waits for the whole scan. absorbLine takes lines out of the lists, and findLinedCell
    // would then add the same line again.
    for (const GAMEMatrixCell* pivot : _crossPivotCells) findCrossLinedCell(pivot);
    return hasLines();
}

bool GAMEMatrix::findLinedCell(Slot start, Direction step, Lines& lines) {
    const GAMEMatrixCell* first = _matrixCells[start];
    if (!first || !first->_canMatch) return false;
    // A cell further along a known line counts as a hit, which lets checkLinedCell see a crossing
    // anywhere in it. The scan below only looks forward, so slots() has to reach the start of a
    // line first.
    if (anyHolds(lines, first)) return true;

    int length = 1;
    while (isMatchable(_matrixCells[start + step * length], first->_cellType)) ++length;
    if (length < kShortestLine) return false;

    CellList& line = lines.emplace_back();
    for (int i = 0; i < length; ++i) line.emplace_back(_matrixCells[start + step * i]);
    return true;
}

void GAMEMatrix::findCrossLinedCell(const GAMEMatrixCell* pivot) {
    if (isInCrossLineArray(pivot)) return addDumplicateCrossCell(pivot);
    CellList& group = _crossLinedCells.emplace_back();
    absorbLine(group, _horLinedCells, pivot);
    absorbLine(group, _vecLinedCells, pivot);
}

// Needed when a row crosses two columns: the first pivot has taken the row and its own column, and
// the second adds the other column to the same group.
void GAMEMatrix::addDumplicateCrossCell(const GAMEMatrixCell* cell) {
    for (CellList& group : _crossLinedCells) {
        if (!holds(group, cell)) continue;
        absorbLine(group, _horLinedCells, cell);
        absorbLine(group, _vecLinedCells, cell);
    }
}
