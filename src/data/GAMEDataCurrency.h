#pragma once

#include <string>

/// Gold and gems. Both are changed through the setters only, which clamp and store them.
class GAMEDataCurrency final {
public:
    static constexpr int kMost = 999'999'999;

    /// Gives back the gold held for a level that never began.
    GAMEDataCurrency();

    void setGoldsNum(int golds);
    void setGemsNum(int gems);
    /// A negative amount spends.
    void addGolds(int amount) { setGoldsNum(_goldsNum + amount); }
    void addGems(int amount) { setGemsNum(_gemsNum + amount); }

    /// Takes gold for a pre-level booster, and holds it until the level has started with the booster on its board:
    /// should the game end first, the next run gives it back.
    void holdGolds(int amount);
    /// Gives back gold that is held.
    void releaseGolds(int amount);
    /// The level has started with its boosters, and what was held is spent.
    void spendHeldGolds();

    std::string getGoldsNumStr() const { return std::to_string(_goldsNum); }
    std::string getGemsNumStr() const { return std::to_string(_gemsNum); }

    int _goldsNum;
    int _gemsNum;
    /// Taken from the balance already.
    int _goldsHeld;

private:
    void moveHeldGolds(int amount);
};
