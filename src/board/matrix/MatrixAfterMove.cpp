/*
 * Spreads viruses, carries cells along conveyors and recolours colour balls. checkBingDu(),
 * checkMapPath() and checkColorBall() do their step and report whether there was one to do.
 * initMapPath() has to fill _mapPaths before checkMapPath() finds anything to carry, and the rides
 * it starts end later, in callbacks.
 */
#include "board/Shorthands.h"
#include "board/cells/GAMEMatrixCellNormal.h"
#include "board/cells/InfectiousCell.h"
#include "board/matrix/FixtureName.h"
#include "board/matrix/GAMEMapPathNode.h"
#include "board/matrix/GAMEMatrix.h"
#include "engine/action/Actions.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr float kRideSeconds = 0.4F;
constexpr int kMostColorRedraws = 200;

// The cast is unchecked, so pass only cells found under one of the two virus source types.
InfectiousCell& asInfectious(GAMEMatrixCell* cell) { return static_cast<InfectiousCell&>(*cell); }

}  // namespace

// Viruses

bool GAMEMatrix::checkBingDu() {
    // CELL_TYPE_BINGDUQI gets its turn only when no CELL_TYPE_BINGDU has spread, and neither does
    // once _bingDuHit is set.
    return !_bingDuHit && (spreadFrom(CELL_TYPE_BINGDU) || spreadFrom(CELL_TYPE_BINGDUQI));
}

// The first source beside a plain piece spreads; failing that, any that can reach a special.
bool GAMEMatrix::spreadFrom(CellType sourceType) {
    CellList sources = cellsOfType(sourceType);
    for (GAMEMatrixCell* source : sources) {
        if (asInfectious(source).tryToFindNormalTarget()) return asInfectious(source).newBingDu();
    }
    // The loop relies on takeRandom() shortening the list.
    while (!sources.empty()) {
        if (asInfectious(takeRandom(sources)).newBingDu()) return true;
    }
    return false;
}

// Conveyors

void GAMEMatrix::initMapPath() {
    for (const std::vector<pathNodeData>& path : levelData()._paths) {
        // This reference is good for one pass only, since the next emplace_back() may move the
        // inner vectors.
        std::vector<GAMEMapPathNode*>& nodes = _mapPaths.emplace_back();
        for (const pathNodeData& data : path) {
            nodes.push_back(GAMEMapPathNode::create(data));
            attachAt(namedFixture(nodes.back(), "belt", data.slot()), data.slot(), Z_FLOOR_MARKING);
        }
    }
}

bool GAMEMatrix::checkMapPath() {
    for (const std::vector<GAMEMapPathNode*>& path : _mapPaths) {
        for (GAMEMapPathNode* node : path) {
            const Slot slot = node->data().slot();
            if (GAMEMatrixCell* cell = _matrixCells[slot]) carry(cell, slot, node->data().next());
            node->runMoveAni();
        }
    }
    // True whenever the level has conveyors, even if none of the nodes had a cell to carry.
    return !_mapPaths.empty();
}

// Every rider leaves the grid before the first arrives, so the order of the nodes does not matter.
void GAMEMatrix::carry(GAMEMatrixCell* cell, Slot from, Slot to) {
    _matrixCells.put(from, nullptr);
    processEvent(MATRIX_EVENT_LOCK);

    const Direction way = to - from;
    // From row 2 to row 5 is a jump: the cell shrinks away, is placed and grows back. Its two
    // halves together last as long as a slide, so riders that start together also land together.
    const bool jumps = std::abs(way.rows) > 1 || std::abs(way.cols) > 1;
    Action ride = jumps ? sequence(scaleTo(kRideSeconds / 2, 0), place(getNodePositionByRowColIndex(to)),
                                   scaleTo(kRideSeconds / 2, 1))
                        : moveBy(kRideSeconds, distanceOf(way));
    cell->run(sequence(std::move(ride), call([this, cell, to] {
                           processEvent(MATRIX_EVENT_UNLOCK);
                           addCellToMatrixCells(cell, to);
                       })));
}

// Colour balls and timer bombs

// Lines that the last redraw still leaves stay in the lists, and are destroyed on the next frame.
bool GAMEMatrix::checkColorBall() {
    Pieces balls = pieces();
    std::erase_if(balls, [](const GAMEMatrixCellNormal* piece) { return piece->state() != NORMAL_STATE_COLOR_BALL; });
    if (balls.empty()) return false;

    int redraws = 0;
    do {
        // At worst a ball is recoloured 201 times: the first draw and 200 redraws.
        for (GAMEMatrixCellNormal* ball : balls) ball->changeColor();
    } while (checkLinedCell() && redraws++ < kMostColorRedraws);
    return true;
}

bool GAMEMatrix::isBombAboutToExplode() const {
    return std::ranges::any_of(pieces(), &GAMEMatrixCellNormal::isBombAboutToExplode);
}
