/*
 * Chooses, turns and places the frame picture for one quarter of a slot, by which of the three
 * slots touching that quarter are playable.
 */
#include "board/matrix/FramePiece.h"

#include "board/Shorthands.h"

using namespace engine;

namespace {

struct Look {
    GAME_RES_IMG_ID picture;
    float turn;
};

std::optional<Look> lookOf(const GAMEMatrix& board, Slot slot, const Quarter& quarter) {
    const bool beside = board.isPlayable(slot + quarter.horizontal);
    const bool aboveOrBelow = board.isPlayable(slot + quarter.vertical);
    // The order matters: the diagonal slot counts only when neither side neighbour is playable, or
    // a straight edge would be taken for a corner.
    if (beside && aboveOrBelow) return Look{IMG_PLAY_KUANG_CORNER_WAI, quarter.cornerTurn};
    if (beside) return Look{IMG_PLAY_KUANG_SIDE, quarter.uprightTurn};
    if (aboveOrBelow) return Look{IMG_PLAY_KUANG_SIDE, quarter.lyingTurn};
    if (board.isPlayable(slot + quarter.horizontal + quarter.vertical))
        return Look{IMG_PLAY_KUANG_CORNER_NEI, quarter.cornerTurn};
    return std::nullopt;
}

}  // namespace

Sprite* drawFramePiece(GAMEMatrix& board, Slot slot, const Quarter& quarter) {
    const std::optional<Look> look = lookOf(board, slot, quarter);
    if (!look) return nullptr;

    const Vec2 towardsCorner = GAMEMatrix::distanceOf(quarter.horizontal) + GAMEMatrix::distanceOf(quarter.vertical);
    Sprite* piece = board.attach(spriteOf(look->picture), Z_FRAME);
    piece->scaleToSize({kCellSize.width / 2, kCellSize.height / 2});
    piece->setRotation(look->turn);
    // The two steps add up to the diagonal neighbour's centre, and a quarter of that is the
    // quarter's centre: 20 across and 20 along in a slot of 80 by 80.
    piece->setPosition(board.getNodePositionByRowColIndex(slot) + towardsCorner * 0.25F);
    return piece;
}
