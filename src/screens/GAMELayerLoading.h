#pragma once

#include "engine/widget/LoadingBar.h"
#include "layers/GAMELayer.h"

/// Brings the pictures of the map and the play screen into the texture cache, and then opens the map.
class GAMELayerLoading final : public GAMELayer, public engine::Creatable<GAMELayerLoading> {
public:
    bool init();

private:
    void onEnterFinished() override;
    void onExitStarted() override;

    void startLoading();
    void loadingCallBack();
    void showProgress(float percent);
    void updateHead(float percent);

    engine::LoadingBar* _loadingBar = nullptr;
    engine::Node* _headSprite = nullptr;
    int _loadedNum = 0;
};
