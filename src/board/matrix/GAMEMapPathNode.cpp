/*
 * Draws one piece of a conveyor belt from the slots before and after it. Their positions tell
 * whether the piece is a corner or straight, and how its picture is flipped and turned. The same
 * test later picks the frames of the moving belt, so the animation matches the still picture.
 */
#include "board/matrix/GAMEMapPathNode.h"

#include "board/Shorthands.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr int kBeltFrames = 4;
constexpr float kSecondsPerFrame = 0.1F;

struct Orientation {
    bool flipX;
    float turn;
};

// On a corner the slots before and after lie diagonally to each other, one row and one column
// apart.
bool isCorner(const pathNodeData& node) {
    const auto oneApart = [](std::int64_t a, std::int64_t b) { return std::abs(a - b) == 1; };
    return oneApart(node.nextRow, node.preRow) && oneApart(node.nextCol, node.preCol);
}

// Left turns use the picture as it is and right turns flip it, then both are rotated. Going right
// and then up, from row 2, column 1 over row 2, column 2 to row 1, column 2, gives no flip and no
// rotation.
Orientation cornerOrientation(const pathNodeData& node) {
    const bool rises = node.nextRow < node.preRow;
    const bool goesRight = node.nextCol > node.preCol;
    const bool arrivesLevel = node.row == node.preRow;
    const bool leavesLevel = node.row == node.nextRow;
    if (rises && goesRight) return arrivesLevel ? Orientation{false, 0} : Orientation{true, 90};
    if (rises) return leavesLevel ? Orientation{false, 270} : Orientation{true, 0};
    if (goesRight) return leavesLevel ? Orientation{false, 90} : Orientation{true, 180};
    return arrivesLevel ? Orientation{false, 180} : Orientation{true, 270};
}

// At either end of a belt, one of the two neighbours is the far end, so they lie the wrong way round.
Orientation straightOrientation(const pathNodeData& node) {
    const bool isAnEnd = node.isStart || node.isEnd;
    if (node.nextRow == node.preRow) return {node.nextCol <= node.preCol && !isAnEnd, 0};
    return {node.nextRow < node.preRow || isAnEnd, 90};
}

}  // namespace

bool GAMEMapPathNode::init(const pathNodeData& data) {
    // The data must be stored first, since the sprite is chosen from it.
    _data = data;
    setSelfSprite();
    return true;
}

void GAMEMapPathNode::setSelfSprite() {
    const bool corner = isCorner(_data);
    const Orientation orientation = corner ? cornerOrientation(_data) : straightOrientation(_data);
    _pathSprite = attach(spriteOf(corner ? IMG_GAME_MAP_PATH_NODE_CONER1 : IMG_GAME_MAP_PATH_NODE_SIDE1));
    _pathSprite->setFlippedX(orientation.flipX);
    _pathSprite->setRotation(orientation.turn);
}

void GAMEMapPathNode::runMoveAni() {
    std::vector<std::string> frames;
    for (int frame = 1; frame <= kBeltFrames; ++frame) {
        frames.push_back(formatted(
            isCorner(_data) ? "images/game_map_path_node_coner%d.png" : "images/game_map_path_node_side%d.png", frame));
    }
    _pathSprite->run(actions::flipThrough(frames, kSecondsPerFrame));
}
