#pragma once

#include "board/GAMEItems.h"
#include "layers/GAMELayerPopup.h"

/// Shows the loaded level's goals before it starts, and sells boosters for it. A booster is paid for when it is chosen,
/// and refunded unless the level is played.
class GAMELayerSelectReady final : public GAMELayerPopup, public engine::Creatable<GAMELayerSelectReady> {
public:
    /// Loads the level of that index first. Null when the level is refused.
    static GAMELayerSelectReady* createForLevel(int index);

    bool init();

private:
    void keyProcess(engine::KeyCode key) override;

    void initTargets();
    void initItem(itemId id);
    void onShown();

    static void btnStartTouchEvent();
    void btnCloseTouchEvent();
    void itemTouchEvent(itemId id, engine::Node& mark);
};
