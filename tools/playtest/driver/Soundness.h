#pragma once

#include <string>
#include <vector>

namespace playtest {

/// What is wrong with a settled game to which the host owes nothing, a sentence each; empty when it is sound.
std::vector<std::string> soundnessFaults();

}  // namespace playtest
