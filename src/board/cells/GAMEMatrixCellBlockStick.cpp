/*
 * Builds the bar for one edge of a slot: init stores the edge, then a table lookup supplies the
 * name, rotation and offset for the one shared picture.
 */
#include "board/cells/GAMEMatrixCellBlockStick.h"

#include <array>

namespace {

struct BarLook {
    BlockPosition position;
    const char* name;
    float rotation;
    engine::Vec2 offset;
};

// The picture needs no turn for the upper edge, and the other edges turn it clockwise, so right is
// 90. Each offset moves it 5 units from the slot's centre towards its edge.
constexpr std::array kBarLooks{
    BarLook{BLOCK_POSITION_UP, "blockStickUp", 0, {0, 5}},
    BarLook{BLOCK_POSITION_DOWN, "blockStickDown", 180, {0, -5}},
    BarLook{BLOCK_POSITION_LEFT, "blockStickLeft", 270, {-5, 0}},
    BarLook{BLOCK_POSITION_RIGHT, "blockStickRight", 90, {5, 0}},
};

}  // namespace

bool GAMEMatrixCellBlockStick::init(BlockPosition position) {
    initUnmatchable(CELL_TYPE_BLOCK_STICK, {}, Mobility::Fixed);
    _blockPosition = position;
    // Reads _blockPosition, so the edge must be stored first.
    spriteByPosType();
    return true;
}

void GAMEMatrixCellBlockStick::spriteByPosType() {
    setSelfSprite(IMG_GAME_CELL_TYPE_BLOCKSTICK);
    for (const BarLook& look : kBarLooks) {
        if (look.position != _blockPosition) continue;
        _cellName = look.name;
        _selfSprite->setRotation(look.rotation);
        _selfSprite->setPosition(look.offset);
    }
}
