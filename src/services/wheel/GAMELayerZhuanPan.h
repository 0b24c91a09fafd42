#pragma once

#include "layers/GAMELayerPopup.h"
#include "services/wheel/GAMEZhuanPan.h"

/// The lucky wheel's popup. A spin is free every few hours and costs a gem otherwise; the popup cannot be closed while
/// the wheel turns.
class GAMELayerZhuanPan final : public GAMELayerPopup, public engine::Creatable<GAMELayerZhuanPan> {
public:
    bool init();
    void close() override;
    bool isTurning() const { return _zhuanPan->isRunning(); }

private:
    void update(float seconds) override;
    void onEnter() override;
    void keyProcess(engine::KeyCode key) override;

    void initZhuanPan();
    void showSpinButton();
    void enableSpinButtons(bool enabled);
    void zhuanPanEndCallBack(int index);

    void btnSpinTouchEvent();
    void btnCloseTouchEvent();

    engine::RefPtr<GAMEZhuanPan> _zhuanPan;
    engine::Button* _spinFreeButton = nullptr;
    engine::Button* _spinGemButton = nullptr;
    engine::Label* _timeText = nullptr;
    std::string _freeWord;
};
