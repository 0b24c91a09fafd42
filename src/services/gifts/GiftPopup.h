#pragma once

#include "layers/GAMELayerPopup.h"

/// A present. Taking it is the only way out, and is announced to the tutorial.
class GiftPopup : public GAMELayerPopup {
public:
    void close() override;

protected:
    void initGift(GAME_RES_UI_ID layout, std::string_view closedEvent);

private:
    /// Hands the gift over, unless it has been taken before, and marks it as taken.
    virtual void grant() = 0;

    void keyProcess(engine::KeyCode /*key*/) override {}
    void btnGetTouchEvent();

    std::string_view _closedEvent;
};
