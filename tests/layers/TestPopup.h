/*
 * Gives tests a popup that can be built on either of two root nodes and whose counters tell how
 * often its first-show callback and its close have run.
 */
#pragma once

#include "layers/GAMELayerPopup.h"

/// A popup that counts what happens to it.
class TestPopup final : public GAMELayerPopup, public engine::Creatable<TestPopup> {
public:
    enum class Panel { Yes, No };

    bool init(Panel panel = Panel::Yes) {
        initRootNode(panel == Panel::Yes ? UI_COMMON_POPUP : UI_SCREEN_WAIT);
        runCommonShowLayer([this] { ++firstShows; });
        return true;
    }

    void close() override {
        ++closes;
        GAMELayerPopup::close();
    }

    using GAMELayerPopup::purchase;

    int firstShows = 0;
    int closes = 0;
};
