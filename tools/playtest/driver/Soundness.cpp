/*
 * Checks rules that should hold while the game is at rest, and words each breach as a sentence.
 * soundnessFaults passes one list through the checks, so a breach in one does not keep the next
 * from running. The board is checked only when idle, because cells on the move are rightly away
 * from their slots.
 */
#include "playtest/driver/Soundness.h"

#include <map>

#include "board/cells/GAMEMatrixCellBlockSwap.h"
#include "board/matrix/GAMEMatrix.h"
#include "board/world/GAMEWorld.h"
#include "data/GAMEDataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneController.h"
#include "layers/GAMELayerPopup.h"
#include "playtest/driver/OnScreen.h"
#include "services/GAMELifeManager.h"

namespace playtest {

using namespace engine;

namespace {

using Faults = std::vector<std::string>;

/// Relative moves add up with a little rounding.
constexpr float kPositionTolerance = 0.5F;

// Only the top of the stack may be attached, along with popups that are its direct children. With
// an empty stack `top` is null, and any popup in the scene is reported.
void checkPopups(Faults& faults) {
    const GAMELayerPopup::Stack& stack = GAMELayerPopup::layerPopupStack();
    const Node* top = stack.empty() ? nullptr : stack.back().get();
    if (top && !top->isAwake()) faults.push_back("the top popup, " + classNameOf(*top) + ", is not attached");
    for (const Node* node : scenes().runningScene()->frontToBack()) {
        // The wheel's prize is a popup within the wheel's.
        if (node != top && node->parent() != top && dynamic_cast<const GAMELayerPopup*>(node))
            faults.push_back(classNameOf(*node) + " is attached without being the top popup");
    }
}

/// The slots that each cell of the three grids fills. An animal has four.
std::map<const GAMEMatrixCell*, std::vector<Slot>> slotsByCell(const GAMEMatrix& board) {
    // A cell that fills four slots gets one entry with four slots, in scan order.
    std::map<const GAMEMatrixCell*, std::vector<Slot>> slots;
    for (const Slot slot : board.slots()) {
        slots[board.getMatrixCellByRowColIndex(slot)].push_back(slot);
        slots[board.getMatrixSecondCellByRowColIndex(slot)].push_back(slot);
        slots[board.barAt(slot)].push_back(slot);
    }
    // Empty places in the grids have all gathered under the null key.
    slots.erase(nullptr);
    return slots;
}

// The last slot in scan order stands for the whole cell: a cell that fills several is expected at
// the centre of that one, not in the middle of them all.
void checkPlace(const GAMEMatrix& board, const GAMEMatrixCell& cell, const std::vector<Slot>& slots, Faults& faults) {
    const auto report = [&](const char* fault) {
        faults.push_back(
            formatted("%s at %d,%d %s", cell._cellName.c_str(), slots.back().row, slots.back().col, fault));
    };
    if (!cell.isVisible()) report("is hidden");
    if ((cell.position() - board.getNodePositionByRowColIndex(slots.back())).length() > kPositionTolerance)
        report("is off the centre of its slot");
}

void checkBoard(const GAMEMatrix& board, Faults& faults) {
    if (board._lockCount != 0) faults.push_back("the idle board has " + counted(board._lockCount, "lock"));

    // Compares the grids with the board's children in both directions. Each child takes its entry
    // out of the map, so a child without an entry is in no grid, and an entry left at the end
    // belongs to no child. The lookup goes by address and does not read the cell that the grid
    // points to.
    auto inGrids = slotsByCell(board);
    for (const Node* child : board.children()) {
        const auto* cell = dynamic_cast<const GAMEMatrixCell*>(child);
        if (!cell) continue;
        if (const auto entry = inGrids.extract(cell)) {
            checkPlace(board, *cell, entry.mapped(), faults);
        } else {
            faults.push_back(cell->_cellName + " is on the board but in no grid");
        }
    }
    // What is left may have died, so only its slot is named.
    for (const auto& [cell, slots] : inGrids)
        faults.push_back(formatted("the cell of slot %d,%d is not on the board", slots.back().row, slots.back().col));
}

/// Only a popup may hold the level up.
void checkLevelGoesOn(Faults& faults) {
    const GAMEWorld* world = GAMEWorld::getCurrGameWorld();
    if (world && !world->isPlaying() && GAMELayerPopup::layerPopupStack().empty())
        faults.emplace_back("the level is paused or over without a popup");
}

// Both ends are allowed. With a most of 5, the values 0 and 5 pass, and 6 gives "6 lives is not
// within 0 to 5".
void checkRange(const char* what, int value, int most, Faults& faults) {
    if (value < 0 || value > most) faults.push_back(formatted("%d %s is not within 0 to %d", value, what, most));
}

}  // namespace

std::vector<std::string> soundnessFaults() {
    Faults faults;
    if (!events().isInputEnabled()) faults.emplace_back("input is off");
    checkPopups(faults);
    checkLevelGoesOn(faults);
    if (const GAMEMatrix* board = currentBoard(); board && board->isIdle()) checkBoard(*board, faults);

    const GAMELifeManager& lives = *GAMELifeManager::getInstance();
    checkRange("gold", GAMEDataManager::_dataCurrency->_goldsNum, GAMEDataCurrency::kMost, faults);
    checkRange("gems", GAMEDataManager::_dataCurrency->_gemsNum, GAMEDataCurrency::kMost, faults);
    // The upper limit is the manager's present one, not a constant as for gold and gems.
    checkRange("lives", lives._lifeNum, lives._lifeMaxValue, faults);
    return faults;
}

}  // namespace playtest
