/*
 * Turns a final score into stars, a stored score and a gold bonus, then shows them. The order in
 * init matters: initData stores the results, showScores fills the labels from them, and only then
 * do the frame updates start, which count the bonus up. Adverts and the star timeline are left to
 * the callback given to runCommonShowLayer.
 */
#include "screens/popups/GAMELayerPlayWin.h"

#include <algorithm>
#include <array>

#include "core/GAMEUtility.h"
#include "core/GameEvents.h"
#include "data/GAMEDataManager.h"
#include "data/Shorthands.h"
#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"
#include "screens/CurrentLevel.h"
#include "services/GAMEAddition.h"

using namespace engine;

namespace {

constexpr int kLeastBonus = 200;
constexpr int kMostBonus = 800;
constexpr int kBonusPerFrame = 3;

int goldBonusFor(int score) {
    const int fullScore = GAMEDataManager::_dataScores->_maxGoldScore;
    // Avoids a division by zero when the level has no full score.
    if (fullScore <= 0) return kLeastBonus;
    // The bonus is the reached share of the full score, times 800, kept within 200 to 800. With a
    // full score of 10000, a score of 5000 pays 400, 1000 would give 80 but pays 200, and 12000
    // pays 800.
    const float bonus = static_cast<float>(score) / static_cast<float>(fullScore) * kMostBonus;
    return static_cast<int>(std::clamp<float>(bonus, kLeastBonus, kMostBonus));
}

}  // namespace

bool GAMELayerPlayWin::init(int score) {
    playMusic(SOUND_MUSIC_WIN, false);
    countInterstitial(_popupsBuilt);
    initResult(UI_PLAY_WIN, UI_PLAY_WIN_1);
    bindButton("btn_retry", btnRestartTouchEvent);
    // The last level has no next one to offer.
    bindButton("btn_next", btnNextTouchEvent).setEnabled(currLevelNumber() < kLevelCount);
    initData(score);
    showScores(score);
    events().send(EVENT_LEVEL_WIN);
    // Must follow showScores, because update writes through _bonusText, which is null until then.
    startUpdates();
    runCommonShowLayer([this] {
        showAdverts();
        playEffect();
    });
    GAMEAddition::getInstance()->finishLevel(currLevelName());
    return true;
}

void GAMELayerPlayWin::initData(int score) {
    // The win is recorded whole: a gold bonus is never lost, nor a level unlocked without it.
    const SettingsStore::Batch together;
    GAMEDataLevel& level = levelData();
    // Only a win on the newest unlocked level opens another. Replaying an earlier one still stores
    // stars and score and pays gold.
    if (level._unlockLevel == currLevelNumber()) {
        level.levelUnlock();
        GAMEAddition::getInstance()->comitLeaderBoadrScore();
    }
    _starNum = GAMEDataManager::_dataStar->calculateCurrLevelGetStar(score);
    GAMEDataManager::_dataStar->setLevelStarNum(level._currLevel, _starNum);
    GAMEDataManager::_dataScores->setLevelScoresNum(level._currLevel, score);
    _bonusGold = goldBonusFor(score);
    currency().addGolds(_bonusGold);
}

void GAMELayerPlayWin::showScores(int score) {
    const std::string caption = resources().getResText(TXT_TEXT_RECORD).asText();
    // Read after initData has passed this score to the store, so the record shown already takes
    // this win into account.
    const int best = GAMEDataManager::_dataScores->getLevelScoresNum(levelData()._currLevel);
    widget<Label>("best_score_num").setText(formatted("%s  %d", caption.c_str(), best));
    widget<Label>("curr_score_num").setText(std::to_string(score));
    _bonusText = &widget<Label>("bonus_gold_num");
    _bonusText->setText("0");
}

void GAMELayerPlayWin::update(float /*seconds*/) {
    // The minimum stops the count exactly on the bonus: 200 is reached in 67 frames, the last step
    // going from 198 to 200.
    _shownBonus = std::min(_shownBonus + kBonusPerFrame, _bonusGold);
    _bonusText->setText(std::to_string(_shownBonus));
}

void GAMELayerPlayWin::playEffect() {
    constexpr std::array kStarTimelines{UI_PLAY_WIN_XINGXING_01, UI_PLAY_WIN_XINGXING_02, UI_PLAY_WIN_XINGXING_03};
    // One to three stars pick timelines 0 to 2. Any other number plays nothing, which also keeps
    // the index inside the array.
    if (_starNum < 1 || _starNum > static_cast<int>(kStarTimelines.size())) return;
    GAMEUtility::playTimeline(kStarTimelines[_starNum - 1], widget("get_star_node"), Playback::Once);
}

void GAMELayerPlayWin::btnRestartTouchEvent() { offerLevel(levelData()._currLevel); }

void GAMELayerPlayWin::btnNextTouchEvent() { offerLevel(levelData()._currLevel + 1); }
