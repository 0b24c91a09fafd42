/*
 * Turns second counts into clock text and compares times by local calendar day.
 */
#include "services/WallTime.h"

#include <cinttypes>
#include <cstdlib>
#include <ctime>

#include "core/GAMEUtility.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

std::tm localCalendar(std::time_t time) {
    std::tm calendar{};
    localtime_r(&time, &calendar);
    return calendar;
}

}  // namespace

// Minutes are not carried into hours, so 3600 gives "60:00".
std::string minutesText(std::int64_t seconds) {
    return formatted("%" PRId64 ":%02" PRId64, seconds / 60, seconds % 60);
}

std::string hoursText(std::int64_t seconds) {
    return formatted("%" PRId64 ":%02" PRId64 ":%02" PRId64, seconds / 3600, seconds / 60 % 60, seconds % 60);
}

bool isWithinDays(int time, int days) {
    const std::tm now = localCalendar(GAMEUtility::getTimeSecondsNow());
    const std::tm then = localCalendar(time);
    // Day numbers restart each January, hence the year check: 31 December and 1 January are never
    // within days of each other.
    return now.tm_year == then.tm_year && std::abs(now.tm_yday - then.tm_yday) < days;
}
