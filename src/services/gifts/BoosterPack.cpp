/*
 * Adds one use of each item in kNeiBuItems and 1,000 gold, without checking for an earlier grant;
 * callers must do that.
 */
#include "services/gifts/BoosterPack.h"

#include "board/GAMEItems.h"
#include "data/Shorthands.h"

namespace {

constexpr int kPackGold = 1'000;

}  // namespace

void grantBoosterPack() {
    for (const itemId id : kNeiBuItems) GAMEItems::getInstance()->addItemNeiBuUseTimes(id, 1);
    currency().addGolds(kPackGold);
}
