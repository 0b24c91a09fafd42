#include "app/GAME.h"

#include "board/GAMEItems.h"
#include "core/GAMEResManage.h"
#include "core/GAMESaveManage.h"
#include "core/GAMESoundManage.h"
#include "data/GAMEDataManager.h"
#include "layers/GAMELayerPopup.h"
#include "screens/GAMESceneManager.h"
#include "screens/tutorial/GAMEHelpSystem.h"
#include "services/GAMEAddition.h"
#include "services/GAMEBetSystem.h"
#include "services/GAMEBuyDiscountSystem.h"
#include "services/GAMELifeManager.h"
#include "services/GAMERateSystem.h"

namespace GAME {
namespace {

template <class First, class... Rest>
struct InOrder {
    static void create() {
        First::createInstance();
        (Rest::createInstance(), ...);
    }

    static void deleteInReverse() {
        if constexpr (sizeof...(Rest) > 0) InOrder<Rest...>::deleteInReverse();
        First::deleteInstance();
    }
};

/// Each constructor may use the services before it, and their per-frame updates run in this order.
using Services =
    InOrder<GAMESaveManage, GAMEResManage, GAMESoundManage, GAMEDataManager, GAMESceneManager, GAMEAddition,
            GAMELifeManager, GAMEHelpSystem, GAMEBetSystem, GAMERateSystem, GAMEBuyDiscountSystem>;

}  // namespace

void GAMEStart() {
    Services::create();
    // A purchase that an earlier game kept is paid once all that it may give is in place, lives among them.
    GAMEAddition::getInstance()->deliverKeptPurchases();
    start();
}

void start() { GAMESceneManager::getInstance()->startScene(); }

void end() { GAMEItems::deleteInstance(); }

void GAMEEnd() {
    // A popup may use the services as it dies.
    GAMELayerPopup::clearAllLayerPopup();
    engine::releaseDeferred();

    end();
    Services::deleteInReverse();
}

}  // namespace GAME
