#pragma once

#include "layers/GAMELayerPopup.h"
#include "screens/popups/LevelPause.h"

/// An offer of five more moves when the last one has been spent. Turning it down loses the level, so that takes the
/// close button; the back key does nothing.
class ExtraMovesPopup : public GAMELayerPopup {
protected:
    void initOffer(GAME_RES_UI_ID layout);
    static void giveMoves();

private:
    void keyProcess(engine::KeyCode /*key*/) override {}
    GAMELayerCommonPopup* reportFailedPurchase(PayResult code) override;
    static void btnCloseTouchEvent();

    LevelPause _levelPause;
};
