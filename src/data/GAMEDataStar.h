#pragma once

#include <string>

/// The stars that the player has won, and the scores that earn them in the loaded level.
class GAMEDataStar final {
public:
    static constexpr int kMostStars = 3;

    explicit GAMEDataStar(int unlockedLevels);

    /// A win earns at least one star.
    int calculateCurrLevelGetStar(int score) const;
    int getLevelStarNum(int index) const;
    /// Keeps the better of the old and the new.
    void setLevelStarNum(int index, int stars);
    std::string getTotalGetedStarNumStr() const { return std::to_string(_totalStars); }

    /// Of the unlocked levels.
    int _totalStars = 0;
    int _starScore1 = 0;
    int _starScore2 = 0;
    int _starScore3 = 0;
    int _starScoreMax = 0;
};
