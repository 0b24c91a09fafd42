#pragma once

#include "playtest/JsonText.h"
#include "playtest/driver/Driver.h"

namespace playtest {

struct Answer {
    JsonText::Members members;
    /// Empty when the command has succeeded.
    std::string error;
};

/// Carries out one line of a script.
Answer runCommand(Driver& driver, const std::string& line);

}  // namespace playtest
