#pragma once

#include <cstdint>
#include <string>

/// Such as "14:05".
std::string minutesText(std::int64_t seconds);
/// Such as "3:59:07".
std::string hoursText(std::int64_t seconds);

/// Fewer than `days` local calendar days lie between that time and now, so 1 means today. A new year starts afresh.
bool isWithinDays(int time, int days);
