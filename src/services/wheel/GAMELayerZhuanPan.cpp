#include "services/wheel/GAMELayerZhuanPan.h"

#include "data/Shorthands.h"
#include "engine/storage/SettingsStore.h"
#include "services/GAMEBetSystem.h"
#include "services/shops/GAMELayerBuyGems.h"
#include "services/wheel/GAMELayerBetGetRewards.h"

using namespace engine;

namespace {

constexpr int kSpinPrice = 1;
/// What the countdown says while a spin is free, where the node file gives no word of its language in "free_text".
constexpr const char* kFreeWord = "Free";

bool hasFreeSpin() { return GAMEBetSystem::getInstance()->_freePlayTimes > 0; }

}  // namespace

bool GAMELayerZhuanPan::init() {
    initRootNode(UI_BET_ZHUANPAN);
    _spinFreeButton = &bindButton("btn_spin_free", [this] { btnSpinTouchEvent(); });
    _spinGemButton = &bindButton("btn_spin_gem", [this] { btnSpinTouchEvent(); });
    bindButton("btn_close", [this] { btnCloseTouchEvent(); });
    _timeText = &widget<Label>("time_text");
    _timeText->setText("");
    _freeWord = widget<Label>("free_text").text();
    if (_freeWord.empty()) _freeWord = kFreeWord;
    initZhuanPan();
    showSpinButton();
    startUpdates();
    runCommonShowLayer();
    return true;
}

void GAMELayerZhuanPan::initZhuanPan() {
    Node& placeholder = widget("zhuanpan");
    _zhuanPan = GAMEZhuanPan::create();
    _zhuanPan->setName(placeholder.name());
    _zhuanPan->setEndCallBack([this](int index) { zhuanPanEndCallBack(index); });
    placeholder.replaceWith(*_zhuanPan.get());
}

void GAMELayerZhuanPan::onEnter() {
    GAMELayerPopup::onEnter();
    playMusic(SOUND_MUSIC_YAOJIANG, true);
}

void GAMELayerZhuanPan::close() {
    GAMELayerPopup::close();
    playMusic(SOUND_MUSIC_SELECT_MAIN, true);
}

void GAMELayerZhuanPan::update(float /*seconds*/) {
    showSpinButton();
    _timeText->setText(hasFreeSpin() ? _freeWord : GAMEBetSystem::getInstance()->getNextFreeLeftTimeStr());
}

void GAMELayerZhuanPan::showSpinButton() {
    _spinFreeButton->setVisible(hasFreeSpin());
    _spinGemButton->setVisible(!hasFreeSpin());
}

void GAMELayerZhuanPan::enableSpinButtons(bool enabled) {
    _spinFreeButton->setEnabled(enabled);
    _spinGemButton->setEnabled(enabled);
}

void GAMELayerZhuanPan::btnSpinTouchEvent() {
    const bool isFree = hasFreeSpin();
    if (isTurning() || (!isFree && !GAMELayerBuyGems::requireGems(kSpinPrice))) return;

    // The prize is drawn now and granted when the wheel stops: until then it is owed, and paid for.
    const SettingsStore::Batch together;
    _zhuanPan->start();
    if (isFree) {
        GAMEBetSystem::getInstance()->freePlayed();
    } else {
        currency().addGems(-kSpinPrice);
    }
    GAMEBetSystem::getInstance()->owePrize(_zhuanPan->overIndex());
    enableSpinButtons(false);
    showSpinButton();
}

// The prize is shown as a child, not on the stack, so that the wheel stays in sight behind it.
void GAMELayerZhuanPan::zhuanPanEndCallBack(int index) {
    attach(GAMELayerBetGetRewards::create(index));
    enableSpinButtons(true);
    showSpinButton();
}

void GAMELayerZhuanPan::btnCloseTouchEvent() {
    if (!isTurning()) close();
}

void GAMELayerZhuanPan::keyProcess(KeyCode key) {
    if (key == KeyCode::Back) btnCloseTouchEvent();
}
