#pragma once

#include "screens/tutorial/HelpStep.h"

// The tutorial's files; see docs/tutorials.md.

/// Each help has one bit of a stored integer, so ids run from 1 to this.
inline constexpr int kLastHelpId = 32;

struct HelpTrigger {
    int id = 0;
    std::string trigEventName;
};

/// The sound entries of the help list, in its order.
[[nodiscard]] std::vector<HelpTrigger> loadHelpList();

/// Empty when the file has any fault, so that a help which has started can always be read to its end.
[[nodiscard]] std::vector<HelpStep> loadHelpSteps(int id);
