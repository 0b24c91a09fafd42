#pragma once

#include "layers/GAMELayerPopup.h"

/// Shows the prize of one of the wheel's sectors. Building it grants the prize.
class GAMELayerBetGetRewards final : public GAMELayerPopup, public engine::Creatable<GAMELayerBetGetRewards> {
public:
    /// Fails for an index that is no sector.
    bool init(int index);

private:
    void keyProcess(engine::KeyCode /*key*/) override {}

    static void getJiangPinByIndex(int index);
    void btnOKTouchEvent();
};
