#pragma once

#include "screens/popups/AdvertPopup.h"
#include "screens/popups/LevelPause.h"

/// Resume, retry or go home; the last two cost a life.
class GAMELayerPlayPause final : public AdvertPopup, public engine::Creatable<GAMELayerPlayPause> {
public:
    bool init();

private:
    void btnResumeTouchEvent() { close(); }
    static void btnRetryTouchEvent();
    static void btnHomeTouchEvent();

    static inline int _popupsBuilt = 0;

    LevelPause _levelPause;
};
