#pragma once

#include <string_view>

namespace playtest {

/// Has a line printed if the process crashes, or if it hangs: if it works for a minute without coming here again.
void setLastWords(std::string_view line);

}  // namespace playtest
