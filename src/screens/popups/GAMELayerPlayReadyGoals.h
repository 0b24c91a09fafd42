#pragma once

#include "layers/GAMELayerPopup.h"

/// The panel that slides in with the level's goals. It is a child of the level, not on the popup stack, and play starts
/// when it has gone.
class GAMELayerPlayReadyGoals final : public GAMELayerPopup, public engine::Creatable<GAMELayerPlayReadyGoals> {
public:
    bool init();

private:
    void keyProcess(engine::KeyCode /*key*/) override {}
    void onTouchEndedBg(const engine::Touch& /*touch*/) override { moveBack(); }

    float slideDistance();
    void slide(float distance, engine::Callback done);
    void moveCallBack() { initTargetPanel(); }
    void initTargetPanel();
    void moveBack();
    void startPlay();

    bool _movingOut = false;
};
