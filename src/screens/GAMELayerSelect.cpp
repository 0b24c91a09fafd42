/*
 * Builds the hub screen from its node file and keeps the top bar current by rewriting its labels
 * on every update. The buttons and labels are looked up once and kept as pointers, so they have to
 * be bound before the first refresh. When the entry has finished, an event goes out and the popups
 * are chosen: a queue of offers on the first entry, or at most a discount tip on a later one. The
 * back key takes the same way out as the return button.
 */
#include "screens/GAMELayerSelect.h"

#include "core/GAMEUtility.h"
#include "core/GameEvents.h"
#include "data/GAMEDataManager.h"
#include "data/Shorthands.h"
#include "engine/action/Actions.h"
#include "screens/GAMELayerSelectMap.h"
#include "screens/GAMESceneManager.h"
#include "services/GAMEAddition.h"
#include "services/GAMEBetSystem.h"
#include "services/GAMEBuyDiscountSystem.h"
#include "services/GAMELifeManager.h"
#include "services/gifts/GAMELayerUnlimitedLivesTip.h"
#include "services/shops/GAMELayerBuyGems.h"
#include "services/shops/GAMELayerBuyGold.h"
#include "services/shops/GAMELayerBuyLife.h"
#include "services/shops/GAMELayerDiscountGem.h"
#include "services/wheel/GAMELayerZhuanPan.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr int kNewGameIconNum = 3;
/// From the bottom right corner of the screen.
constexpr Vec2 kNewGameMargin{30, 10};
constexpr float kNewGamePulseSeconds = 0.1F;
constexpr float kNewGamePulseFactor = 1.1F;
/// Before the time that unlimited lives have left.
constexpr auto kUnlimitedSign = "\u221e ";

}  // namespace

bool GAMELayerSelect::init() {
    playMusic(SOUND_MUSIC_SELECT_MAIN, true);
    // Attached before the root node, so that the map lies beneath the bar and its buttons.
    attach(GAMELayerSelectMap::create());
    initRootNode(UI_SELECT, {.timeline = Playback::Once});
    // Has to come before initTexts, which ends with a first updateTopBar, and that writes through
    // _discountButton. Updates start only after both, since they use the same pointers without a
    // null check.
    initButtons();
    initTexts();
    startUpdates();
    if (GAMEAddition::getInstance()->isNewGameIconShow()) addNewGameIcon();
    return true;
}

void GAMELayerSelect::initButtons() {
    bindButton("level_gold", btnGoldTouchEvent);
    bindButton("level_gems", btnGemsTouchEvent);
    bindButton("btn_shop", btnGemsTouchEvent);
    bindButton("btn_return", btnReturnTouchEvent);
    // Read once, while the screen is built. The discount button differs: updateTopBar sets its
    // visibility again on every update.
    bindButton("btn_zhuanpan", btnZhuanPanTouchEvent).setVisible(GAMEBetSystem::getInstance()->_isBetOpen);
    bindButton("btn_lifes", btnLifeTouchEvent);
    _discountButton = &bindButton("btn_discount", btnDiscountTouchEvent);
}

void GAMELayerSelect::initTexts() {
    _gemsText = &widget<Label>("total_gems_num");
    _goldText = &widget<Label>("total_gold_num");
    _starText = &widget<Label>("total_star_num");
    _lifeTimeText = &widget<Label>("life_time_text");
    _lifeNumText = &widget<Label>("lifes_num_text");
    _discountTimeText = &widget<Label>("discount_time_text");
    updateTopBar();
}

void GAMELayerSelect::addNewGameIcon() {
    // The draw gives 0, 1 or 2, which is added to the first id, so the three icon pictures have to
    // stay next to each other in the id list.
    const GAME_RES_IMG_ID picture = nthId(IMG_NEW_GAME_ICON1, GAMEUtility::RandomInt(0, kNewGameIconNum - 1));
    Button* icon = attach(make<Button>());
    icon->setName("btn_new_game");
    icon->setPicture(resources().getResTexture(picture));
    // Half the icon plus the margin. An icon of 100 by 80 gives an inset of 80 by 50, so on a
    // screen 640 wide its centre goes to x 560 and y 50, which leaves 30 free at the right and 10
    // below.
    const Vec2 inset = icon->size().center() + kNewGameMargin;
    icon->setPosition({_visibleSize.width - inset.x, inset.y});
    icon->setTouchHandler([](TouchPhase phase) {
        if (phase == TouchPhase::Ended) GAMEAddition::getInstance()->showNewGame();
    });

    // A sibling of the icon, not its child, and attached after it: the caption lies on top, and
    // the pulse scales the words while the button keeps its size.
    Sprite* caption = attach(spriteOf(IMG_NEW_GAME_TEXT));
    caption->setPosition(icon->position());
    caption->run(forever(pulse(kNewGamePulseSeconds, kNewGamePulseFactor)));
}

void GAMELayerSelect::update(float /*seconds*/) { updateTopBar(); }

void GAMELayerSelect::updateTopBar() {
    _goldText->setText(currency().getGoldsNumStr());
    _gemsText->setText(currency().getGemsNumStr());
    _starText->setText(GAMEDataManager::_dataStar->getTotalGetedStarNumStr());
    updateLives();
    const GAMEBuyDiscountSystem* discounts = GAMEBuyDiscountSystem::getInstance();
    // Polled like the balances, so the button appears and goes with the discount while the screen
    // stays open.
    _discountButton->setVisible(discounts->_isDiscounting);
    _discountTimeText->setText(discounts->getDiscountLeftTimeStr());
}

// Under the count: how long the unlimited lives last, when the next life comes, or that the lives are full.
void GAMELayerSelect::updateLives() {
    const GAMELifeManager* lives = GAMELifeManager::getInstance();
    _lifeNumText->setText(lives->getLifeNumStr());
    // Tested first, so unlimited lives win whatever the count is. Otherwise, with a most of 5, a
    // count of 3 shows the refill time, and 5 or more shows the word for full.
    if (lives->_isUnlimitedLives) {
        _lifeTimeText->setText(kUnlimitedSign + lives->getUnlimitedLeftTimeStr());
    } else if (lives->_lifeNum < lives->_lifeMaxValue) {
        _lifeTimeText->setText(lives->getLifeCalculatingTimeStr());
    } else {
        _lifeTimeText->setText(resources().getResText(TXT_TEXT_FULL).asText());
    }
    // Lives below the most with no refill running, as only a save made elsewhere has them, have no time to tell.
    _lifeTimeText->parent()->setVisible(!_lifeTimeText->text().empty());
}

void GAMELayerSelect::onEnterFinished() {
    // Sent before any popup is chosen, so listeners hear of the entry first.
    events().send(EVENT_ENTER_SELECT_SCENE);
    judgePopup();
}

void GAMELayerSelect::judgePopup() {
    // The exchange clears the flag as it reads it, so the queue is built on one entry only. The
    // return keeps the discount tip out of that entry, where the discount popup may already be in
    // the queue.
    if (std::exchange(GAMEDataManager::getInstance()->_isFirstEnterSelect, false)) return queueFirstEntryPopups();
    GAMEBuyDiscountSystem* discounts = GAMEBuyDiscountSystem::getInstance();
    if (discounts->checkCanPushDisGemTip()) discounts->pushDiscountGemTip();
}

// The player sees the last of them first.
void GAMELayerSelect::queueFirstEntryPopups() {
    // These calls only add to the stack; nothing is shown until the action at the end. With all
    // three conditions met, the discount comes up first, then the unlimited lives tip, and the
    // wheel last.
    if (GAMEBetSystem::getInstance()->checkCanPushBet()) GAMELayerPopup::addLayerPopup(GAMELayerZhuanPan::create());
    if (GAMELifeManager::getInstance()->checkCanPushUnlimitedLivesTip()) {
        GAMELayerPopup::addLayerPopup(GAMELayerUnlimitedLivesTip::create());
    }
    if (GAMEBuyDiscountSystem::getInstance()->_isDiscounting) {
        GAMELayerPopup::addLayerPopup(GAMELayerDiscountGem::create());
    }
    // One call after all the additions, so that the top is the last popup added and the earlier
    // ones do not flash up before it.
    run(call(GAMELayerPopup::showTopLayerPopup));
}

void GAMELayerSelect::keyProcess(KeyCode key) {
    if (key == KeyCode::Back) btnReturnTouchEvent();
}

void GAMELayerSelect::btnReturnTouchEvent() { GAMESceneManager::getInstance()->gotoMenuScene(); }

void GAMELayerSelect::btnGoldTouchEvent() { GAMELayerPopup::pushLayerPopup(GAMELayerBuyGold::create()); }

void GAMELayerSelect::btnGemsTouchEvent() { GAMELayerPopup::pushLayerPopup(GAMELayerBuyGems::create()); }

void GAMELayerSelect::btnZhuanPanTouchEvent() { GAMELayerPopup::pushLayerPopup(GAMELayerZhuanPan::create()); }

void GAMELayerSelect::btnLifeTouchEvent() { GAMELayerPopup::pushLayerPopup(GAMELayerBuyLife::create()); }

void GAMELayerSelect::btnDiscountTouchEvent() { GAMELayerPopup::pushLayerPopup(GAMELayerDiscountGem::create()); }
