#pragma once

#include <array>
#include <string>

#include "core/Service.h"
#include "engine/scene/Sprite.h"

class GAMEMatrixCell;
class GAMEWorld;

enum itemId : int {
    ITEM_NONE = -1,
    // Bought with gold for the next level only ("WaiBu").
    ITEM_ROW,
    ITEM_COLUMN,
    ITEM_AREA,
    ITEM_COLOR_BOMB,
    // Owned, and used during play ("NeiBu").
    ITEM_HAMMER,
    ITEM_CROSS,
    ITEM_COLOR_CLEAR,
    ITEM_ADD_MOVES,
};

inline constexpr std::array kWaiBuItems{ITEM_ROW, ITEM_COLUMN, ITEM_AREA, ITEM_COLOR_BOMB};
inline constexpr std::array kNeiBuItems{ITEM_HAMMER, ITEM_CROSS, ITEM_COLOR_CLEAR, ITEM_ADD_MOVES};

constexpr bool isWaiBuItem(itemId id) { return id >= ITEM_ROW && id <= ITEM_COLOR_BOMB; }
constexpr bool isNeiBuItem(itemId id) { return id >= ITEM_HAMMER && id <= ITEM_ADD_MOVES; }

/// The eight boosters: what they cost, how many the player has, and what they do. An id of the wrong kind gets a
/// neutral answer and changes nothing.
class GAMEItems final : public Service<GAMEItems> {
public:
    /// The in-play booster that is being used or bought.
    itemId currItemId = ITEM_NONE;

    int getItemNeiBuLeftUseTimes(itemId id) const;
    void setItemNeiBuUseTimes(itemId id, int count);
    void addItemNeiBuUseTimes(itemId id, int count);
    int getItemWaiBuLeftUseTimes(itemId id) const;
    void setItemWaiBuUseTimes(itemId id, int count);
    void refreshWaiBuItemUseTimes();

    engine::Sprite* getItemNeiBuIcon(itemId id) const;
    engine::Sprite* getItemWaiBuIcon(itemId id) const;
    std::string getItemNeiBuName(itemId id) const;
    std::string getItemNeiBuDescribe(itemId id) const;
    int getItemNeiBuPrice(itemId id) const;
    int getItemWaiBuPrice(itemId id) const;
    bool isItemUnlock(itemId id) const;

    bool needChooseTargetToUse(itemId id) const;
    bool checkCanChoose(itemId id, const engine::Node* node) const;
    /// An in-play booster acts on the board's chosen target, a pre-level one around `cell`. The caller takes the count.
    void useItem(itemId id, GAMEWorld* world, GAMEMatrixCell* cell) const;

private:
    friend Service;

    GAMEItems() = default;

    std::array<int, kWaiBuItems.size()> _waiBuUseTimes{};
};
