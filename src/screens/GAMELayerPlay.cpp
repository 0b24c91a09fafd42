/*
 * Fills the play layer with a single GAMEWorld; when no world comes back, init reports failure
 * instead of leaving a screen without a level.
 */
#include "screens/GAMELayerPlay.h"

#include "board/world/GAMEWorld.h"
#include "core/NodeNames.h"
#include "services/GAMEAddition.h"

namespace {

constexpr int kWorldZOrder = 2;

}  // namespace

bool GAMELayerPlay::init() {
    setName(kLayerPlayNodeName);
    GAMEWorld* world = attach(GAMEWorld::create(), kWorldZOrder);
    if (!world) return false;
    world->setName(kGameWorldNodeName);
    return true;
}

void GAMELayerPlay::onEnter() { GAMEAddition::getInstance()->showBanner(); }
