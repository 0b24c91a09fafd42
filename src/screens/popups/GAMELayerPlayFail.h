#pragma once

#include "screens/popups/LevelResultPopup.h"

/// Building it spends a life and reports the loss.
class GAMELayerPlayFail final : public LevelResultPopup, public engine::Creatable<GAMELayerPlayFail> {
public:
    bool init();

private:
    static void initData();
    static void btnRestartTouchEvent();
};
