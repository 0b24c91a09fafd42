/*
 * Places a booster as a loose cell and sets it off on use, with the board locked until the queued
 * call runs.
 */
#include "board/cells/GAMEMatrixCellItem.h"

#include "board/Shorthands.h"
#include "board/matrix/GAMEMatrix.h"
#include "board/world/GAMEWorld.h"
#include "engine/action/Actions.h"

using namespace engine::actions;

bool GAMEMatrixCellItem::init(itemId id) {
    if (!isWaiBuItem(id)) return false;
    initUnmatchable(CELL_TYPE_ITEM, {}, Mobility::Loose);
    _itemId = id;
    setSelfSprite(nthId(IMG_ITEM_WAIBU_ICON_1, id));
    return true;
}

void GAMEMatrixCellItem::use() {
    board()->processEvent(MATRIX_EVENT_LOCK);
    run(call([this] {
        board()->processEvent(MATRIX_EVENT_UNLOCK);
        // The booster is handed this cell as its place of action, so the cell leaves the grid and
        // its parent only afterwards.
        GAMEItems::getInstance()->useItem(_itemId, GAMEWorld::getCurrGameWorld(), this);
        leaveGrid();
        detach();
    }));
}
