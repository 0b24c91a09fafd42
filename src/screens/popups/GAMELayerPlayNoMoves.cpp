/*
 * Offers more moves for gems or money, with a layout, price and product that depend on whether
 * this is the first offer. Both ways to pay end in handOverMoves.
 */
#include "screens/popups/GAMELayerPlayNoMoves.h"

#include "board/matrix/GAMEMatrix.h"
#include "board/world/GAMEWorld.h"
#include "data/GAMEDataManager.h"
#include "services/shops/GAMELayerBuyGems.h"

using namespace engine;

namespace {

constexpr int kFirstPrice = 32;
constexpr int kLaterPrice = 42;

}  // namespace

bool GAMELayerPlayNoMoves::init(bool firstOffer) {
    _firstOffer = firstOffer;
    initOffer(firstOffer ? UI_OUT_OF_MOVES : UI_OUT_OF_MOVES_0);
    bindButton("btn_goon_money", [this] { btnBuyMovesWithMoneyTouchEvent(); });
    bindButton("btn_goon_gems", [this] { btnBuyMovesWithGemsTouchEvent(); });
    _balance = {widget("gems_icon"), widget<Label>("total_gems_num"), widget("bottom_frame")};
    updateGemsNum();
    startUpdates();
    runCommonShowLayer();
    return true;
}

void GAMELayerPlayNoMoves::btnBuyMovesWithGemsTouchEvent() {
    if (!GAMEWorld::getCurrGameWorld()) return;
    // The popup closes only if payGems returns true; otherwise the offer stays open.
    if (GAMELayerBuyGems::payGems(_firstOffer ? kFirstPrice : kLaterPrice, [this] { handOverMoves(); })) close();
}

void GAMELayerPlayNoMoves::btnBuyMovesWithMoneyTouchEvent() {
    purchase(_firstOffer ? PRODUCT_MOVES : PRODUCT_PREMOVES,
             [this](const std::string& productId) { return onMovesPayResult(productId); });
}

bool GAMELayerPlayNoMoves::onMovesPayResult(std::string_view productId) {
    // Either product counts, whichever offer is open, but without a current world nothing is
    // handed over and the result is false.
    const bool sold = (productId == PRODUCT_MOVES || productId == PRODUCT_PREMOVES) && GAMEWorld::getCurrGameWorld();
    if (sold) handOverMoves();
    close();
    return sold;
}

void GAMELayerPlayNoMoves::handOverMoves() const {
    giveMoves();
    // Later offers, at 42 gems instead of 32, add this to the moves. It needs a current world,
    // which both payment paths check for beforehand.
    if (!_firstOffer) GAMEWorld::getCurrGameWorld()->_matrix->giveItemCell();
}
