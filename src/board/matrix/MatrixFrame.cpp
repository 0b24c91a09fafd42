/*
 * Draws the fixed parts of the board: tiles, frame, holes, and markers for pipes and nut exits.
 * The frame comes from a ring of slots just outside the grid, at row and column -1 and at _rows
 * and _cols. drawAroundQuarters() gathers its sprites in _aroundSprites, where bonus time finds
 * them for its sparkles. drawNullCell() draws only holes that are already in the grid.
 */
#include "board/Shorthands.h"
#include "board/cells/GAMEMatrixCellNull.h"
#include "board/matrix/FixtureName.h"
#include "board/matrix/FramePiece.h"
#include "board/matrix/GAMEMatrix.h"

using namespace engine;

void GAMEMatrix::drawBg() {
    for (const Slot slot : slots()) {
        if (!isPlayable(slot)) continue;
        // Row plus column makes a chessboard: (2,3) is odd and (2,4) even.
        Sprite* tile = spriteOf((slot.row + slot.col) % 2 == 0 ? IMG_PLAY_CELL_BG_1 : IMG_PLAY_CELL_BG_2);
        tile->scaleToSize(kCellSize);
        attachAt(tile, slot, Z_BACKGROUND);
    }
}

void GAMEMatrix::drawAround() {
    drawAroundCorner();
    drawAroundUp();
    drawAroundDown();
    drawAroundLeft();
    drawAroundRight();
}

void GAMEMatrix::drawAroundCorner() {
    // A corner slot touches the board with one quarter, so (-1,-1) draws just its bottom right;
    // slots along an edge draw the two that face the board.
    drawAroundQuarters({-1, -1}, {kBottomRight});
    drawAroundQuarters({-1, _cols}, {kBottomLeft});
    drawAroundQuarters({_rows, -1}, {kTopRight});
    drawAroundQuarters({_rows, _cols}, {kTopLeft});
}

void GAMEMatrix::drawAroundUp() {
    for (int col = 0; col < _cols; ++col) drawAroundQuarters({-1, col}, {kBottomLeft, kBottomRight});
}

void GAMEMatrix::drawAroundDown() {
    for (int col = 0; col < _cols; ++col) drawAroundQuarters({_rows, col}, {kTopLeft, kTopRight});
}

void GAMEMatrix::drawAroundLeft() {
    for (int row = 0; row < _rows; ++row) drawAroundQuarters({row, -1}, {kTopRight, kBottomRight});
}

void GAMEMatrix::drawAroundRight() {
    for (int row = 0; row < _rows; ++row) drawAroundQuarters({row, _cols}, {kTopLeft, kBottomLeft});
}

void GAMEMatrix::drawAroundQuarters(Slot outside, std::initializer_list<Quarter> quarters) {
    for (const Quarter& quarter : quarters) {
        // A quarter may yield no sprite, and nulls are kept out of the list.
        if (Sprite* piece = drawFramePiece(*this, outside, quarter)) _aroundSprites.push_back(piece);
    }
}

void GAMEMatrix::drawNullCell() {
    for (const Slot slot : slots()) {
        // The cast gives null for an empty slot as well as for any other kind of cell, so one test
        // covers both.
        if (auto* hole = dynamic_cast<GAMEMatrixCellNull*>(_matrixCells[slot])) hole->selfDraw(slot);
    }
}

void GAMEMatrix::initPipeTips() {
    const auto addTip = [this](const char* kind, Slot slot, Direction side) {
        attachBeyondEdge(*namedFixture(effectLooped(EFFECT_CHUANSONGMEN_STAR), kind, slot), slot, side,
                         Z_FLOOR_MARKING);
    };
    for (const Slot entrance : levelData()._pipeInPositions) addTip("pipeIn", entrance, kDown);
    for (const Slot exit : levelData()._pipeOutPositions) addTip("pipeOut", exit, kUp);
}

void GAMEMatrix::initNutDestinationTips() {
    for (const Slot exit : levelData()._nutDesPositions) {
        Sprite* marker = spriteOf(IMG_PLAY_UI_FRAME_14);
        marker->scaleToSize({kCellSize.width, marker->size().height});
        attachBeyondEdge(*namedFixture(marker, "nutExit", exit), exit, kDown, Z_NUT_EXIT);
    }
}

void GAMEMatrix::attachBeyondEdge(Node& marker, Slot slot, Direction side, BoardZOrder zOrder) {
    // This goes first because the next line shifts the y that it has set.
    attachAt(&marker, slot, zOrder);
    // Rows grow downwards and y upwards, hence the minus. If a cell were 70 high and the marker
    // 20, kDown would lower the marker by 45, half of each, so that their edges meet. Only rows
    // count: a sideways direction gives no shift.
    marker.setY(marker.position().y - static_cast<float>(side.rows) * (kCellSize.height + marker.size().height) / 2);
}
