#pragma once

#include "screens/popups/LevelResultPopup.h"

/// Building it records the win and pays the gold bonus; what it shows afterwards changes nothing.
class GAMELayerPlayWin final : public LevelResultPopup, public engine::Creatable<GAMELayerPlayWin> {
public:
    bool init(int score);

private:
    /// Counts the bonus up.
    void update(float seconds) override;

    void initData(int score);
    void showScores(int score);
    void playEffect();

    static void btnRestartTouchEvent();
    static void btnNextTouchEvent();

    static inline int _popupsBuilt = 0;

    engine::Label* _bonusText = nullptr;
    int _shownBonus = 0;
    int _bonusGold = 0;
    int _starNum = 0;
};
