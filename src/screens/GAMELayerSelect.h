#pragma once

#include "layers/GAMELayer.h"

/// The hub between levels: the map under a bar of the player's balances, and the ways into the shops and the wheel.
class GAMELayerSelect final : public GAMELayer, public engine::Creatable<GAMELayerSelect> {
public:
    bool init();

private:
    void update(float seconds) override;
    void onEnterFinished() override;
    void keyProcess(engine::KeyCode key) override;

    void initButtons();
    void initTexts();
    void addNewGameIcon();
    void updateTopBar();
    void updateLives();
    void judgePopup();
    void queueFirstEntryPopups();

    static void btnGoldTouchEvent();
    static void btnGemsTouchEvent();
    static void btnReturnTouchEvent();
    static void btnZhuanPanTouchEvent();
    static void btnLifeTouchEvent();
    static void btnDiscountTouchEvent();

    engine::Label* _gemsText = nullptr;
    engine::Label* _goldText = nullptr;
    engine::Label* _starText = nullptr;
    engine::Label* _lifeTimeText = nullptr;
    engine::Label* _lifeNumText = nullptr;
    engine::Label* _discountTimeText = nullptr;
    engine::Button* _discountButton = nullptr;
};
