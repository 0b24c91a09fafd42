#pragma once

#include "screens/popups/AdvertPopup.h"

/// The last popup of a level. Its close button and the back key lead to the map.
class LevelResultPopup : public AdvertPopup {
protected:
    void initResult(GAME_RES_UI_ID plain, GAME_RES_UI_ID withNativePanel);
    /// Makes way for the pre-level popup of the level of that index, unless the level is refused.
    static void offerLevel(int index);

private:
    void keyProcess(engine::KeyCode key) override;
    static void btnCloseTouchEvent();
};
