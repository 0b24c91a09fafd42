#pragma once

#include "screens/popups/ExtraMovesPopup.h"
#include "services/shops/BalanceLine.h"

/// Sells five more moves for gems or through the store. After a level's first offer they cost more, and come with a
/// special piece.
class GAMELayerPlayNoMoves final : public ExtraMovesPopup, public engine::Creatable<GAMELayerPlayNoMoves> {
public:
    bool init(bool firstOffer);

private:
    void update(float /*seconds*/) override { updateGemsNum(); }
    void updateGemsNum() { _balance.showGems(); }

    void btnBuyMovesWithGemsTouchEvent();
    void btnBuyMovesWithMoneyTouchEvent();
    bool onMovesPayResult(std::string_view productId);
    void handOverMoves() const;

    BalanceLine _balance;
    bool _firstOffer = true;
};
