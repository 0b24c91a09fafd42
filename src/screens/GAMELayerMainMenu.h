#pragma once

#include "layers/GAMELayer.h"

/// The title screen. Its back key leaves the game.
class GAMELayerMainMenu final : public GAMELayer, public engine::Creatable<GAMELayerMainMenu> {
public:
    bool init();

private:
    void keyProcess(engine::KeyCode key) override;

    void initAction();
    void initArcher();

    static void btnStartTouchEvent();
    static void btnMoreTouchEvent();
    static void btnRateTouchEvent();
    static void btnLeaderBoardTouchEvent();
};
