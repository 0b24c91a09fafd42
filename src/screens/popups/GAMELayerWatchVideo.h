#pragma once

#include "screens/popups/ExtraMovesPopup.h"

/// Gives five more moves for a video advert, even one that the player skips.
class GAMELayerWatchVideo final : public ExtraMovesPopup, public engine::Creatable<GAMELayerWatchVideo> {
public:
    bool init();

private:
    void btnWatchTouchEvent();
    void onVideoComplete(const std::string& itemKey, bool skipped);
};
