#pragma once

#include <string>

/// Gold and gems. Both are changed through the setters only, which clamp and store them.
class GAMEDataCurrency final {
public:
    static constexpr int kMost = 999'999'999;

    GAMEDataCurrency();

    void setGoldsNum(int golds);
    void setGemsNum(int gems);
    /// A negative amount spends.
    void addGolds(int amount) { setGoldsNum(_goldsNum + amount); }
    void addGems(int amount) { setGemsNum(_gemsNum + amount); }

    std::string getGoldsNumStr() const { return std::to_string(_goldsNum); }
    std::string getGemsNumStr() const { return std::to_string(_gemsNum); }

    int _goldsNum;
    int _gemsNum;
};
