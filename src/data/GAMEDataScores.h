#pragma once

/// The best score of each level.
class GAMEDataScores final {
public:
    int getLevelScoresNum(int index) const;
    /// Keeps the better of the old and the new.
    void setLevelScoresNum(int index, int score);

    /// The score that earns the whole gold bonus of the loaded level.
    int _maxGoldScore = 10'000;
};
