/*
 * Answers what a booster costs, shows and is called, how many are left, and which cell it may be
 * aimed at. The in-play counts live in the save settings, while the pre-level counts live in an
 * array in memory that one call empties. Both setters stop at zero and send EVENT_UPDATE_ITEM_NUM.
 * The kind of an id is checked before it is used as an index, so ITEM_NONE, which is -1, reaches
 * no table.
 */
#include "board/GAMEItems.h"

#include "board/Shorthands.h"
#include "board/cells/GAMEMatrixCell.h"
#include "core/GAMESaveManage.h"
#include "core/GameEvents.h"
#include "core/Saturating.h"
#include "engine/event/EventDispatcher.h"

using namespace engine;

namespace {

struct Booster {
    /// Gold before a level, gems in play.
    int price;
    GAME_RES_IMG_ID icon;
};

// In the order of itemId.
constexpr std::array kBoosters{
    Booster{8'000, IMG_ITEM_WAIBU_ICON_1},  Booster{12'000, IMG_ITEM_WAIBU_ICON_2},
    Booster{15'000, IMG_ITEM_WAIBU_ICON_3}, Booster{36'000, IMG_ITEM_WAIBU_ICON_4},
    Booster{8, IMG_PLAY_UI_PROP_02},        Booster{12, IMG_PLAY_UI_PROP_04},
    Booster{15, IMG_PLAY_UI_PROP_01},       Booster{36, IMG_PLAY_UI_PROP_03},
};

constexpr int kLevelsForWaiBu = 5;
constexpr int kLevelsForNeiBu = 8;

// The settings must follow each other in the order of itemId: ITEM_CROSS gets the one after
// SAVE_ITEM_NEIBU_NUM. Callers check the kind first, as ITEM_ROW would give an offset of -4.
GAME_SAVE_ID countSetting(itemId id) { return nthId(SAVE_ITEM_NEIBU_NUM, id - ITEM_HAMMER); }

std::string neiBuText(GAME_RES_TXT_ID first, itemId id) {
    return isNeiBuItem(id) ? resources().getResText(nthId(first, id - ITEM_HAMMER)).asText() : "";
}

}  // namespace

int GAMEItems::getItemNeiBuLeftUseTimes(itemId id) const {
    return isNeiBuItem(id) ? saves().getIntSave(countSetting(id), 0, GAMESaveManage::kNotNegative) : 0;
}

void GAMEItems::setItemNeiBuUseTimes(itemId id, int count) {
    if (!isNeiBuItem(id)) return;
    saves().setIntSave(countSetting(id), std::max(count, 0));
    events().send(EVENT_UPDATE_ITEM_NUM);
}

// A negative count takes boosters away, and the setter stops at zero: 2 left and a count of -5
// leaves 0.
void GAMEItems::addItemNeiBuUseTimes(itemId id, int count) {
    setItemNeiBuUseTimes(id, saturatingAdd(getItemNeiBuLeftUseTimes(id), count));
}

int GAMEItems::getItemWaiBuLeftUseTimes(itemId id) const { return isWaiBuItem(id) ? _waiBuUseTimes[id] : 0; }

void GAMEItems::setItemWaiBuUseTimes(itemId id, int count) {
    if (!isWaiBuItem(id)) return;
    _waiBuUseTimes[id] = std::max(count, 0);
    events().send(EVENT_UPDATE_ITEM_NUM);
}

void GAMEItems::refreshWaiBuItemUseTimes() {
    _waiBuUseTimes.fill(0);
    events().send(EVENT_UPDATE_ITEM_NUM);
}

Sprite* GAMEItems::getItemNeiBuIcon(itemId id) const {
    return isNeiBuItem(id) ? spriteOf(kBoosters[id].icon) : nullptr;
}

Sprite* GAMEItems::getItemWaiBuIcon(itemId id) const {
    return isWaiBuItem(id) ? spriteOf(kBoosters[id].icon) : nullptr;
}

std::string GAMEItems::getItemNeiBuName(itemId id) const { return neiBuText(TXT_ITEM_NAME_1, id); }

std::string GAMEItems::getItemNeiBuDescribe(itemId id) const { return neiBuText(TXT_ITEM_DESCRIBE_1, id); }

int GAMEItems::getItemNeiBuPrice(itemId id) const { return isNeiBuItem(id) ? kBoosters[id].price : 0; }

int GAMEItems::getItemWaiBuPrice(itemId id) const { return isWaiBuItem(id) ? kBoosters[id].price : 0; }

// With an unlock level of 6 the pre-level boosters are open and the in-play ones still closed;
// from 8 on both are open.
bool GAMEItems::isItemUnlock(itemId id) const {
    const int unlocked = levelData()._unlockLevel;
    return (isWaiBuItem(id) && unlocked >= kLevelsForWaiBu) || (isNeiBuItem(id) && unlocked >= kLevelsForNeiBu);
}

// Leans on the order of itemId: ITEM_ADD_MOVES comes last and is the one booster without a target.
bool GAMEItems::needChooseTargetToUse(itemId id) const { return id >= ITEM_ROW && id < ITEM_ADD_MOVES; }

// A node that is no cell, or null, fails the cast and is refused. ITEM_ADD_MOVES ends in the
// default case.
bool GAMEItems::checkCanChoose(itemId id, const Node* node) const {
    const auto* cell = dynamic_cast<const GAMEMatrixCell*>(node);
    if (!cell) return false;

    const CellType type = cell->_cellType;
    switch (id) {
        case ITEM_ROW:
        case ITEM_COLUMN:
        case ITEM_AREA: return cell->_canSwap;
        case ITEM_COLOR_BOMB: return cell->_canSwap && cell->isColored();
        case ITEM_HAMMER: return type != CELL_TYPE_ANIMAL && type != CELL_TYPE_BINGDUQI && type != CELL_TYPE_NUT;
        case ITEM_CROSS: return type != CELL_TYPE_ANIMAL;
        case ITEM_COLOR_CLEAR: return cell->isColored();
        default: return false;
    }
}
