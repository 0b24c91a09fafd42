/*
 * Runs, draws and times single frames, and sums them up as a table row or as JSON. runFrame takes
 * the place of the driver's plain frame and adds one entry to each list; the reports only read the
 * lists, so they also work on an empty log.
 */
#include "playtest/modes/bench/FrameLog.h"

#include <algorithm>
#include <chrono>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "playtest/driver/Driver.h"

namespace playtest {

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kBytesPerMegabyte = 1024 * 1024;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes a copy, as sorting would disturb the log. Of 200 values, 99 percent picks index 198; 100
// percent would pick 200, which is held to 199, the largest. No values give 0.
template <class Number>
Number percentile(std::vector<Number> values, std::size_t percent) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() * percent / 100, values.size() - 1)];
}

JsonText spreadOf(const std::vector<double>& times) {
    return JsonText::object({{"median", percentile(times, 50)}, {"p99", percentile(times, 99)}});
}

}  // namespace

const char* const FrameLog::kTableHead =
    "                   logic ms        frame ms      draw calls   textures\n"
    "scene  frames  median     p99  median     p99  median     max         MB\n";

// Both times count from the same start, so the frame's time includes the logic's.
void FrameLog::runFrame() {
    const Clock::time_point start = Clock::now();
    runtime().advance(Driver::kFrameSeconds);
    _logicMs.push_back(millisecondsSince(start));
    // Off screen, drawing ends by waiting for GL to finish.
    runtime().draw();
    // Comes before the second reading, so that the frame's time includes the release.
    releaseDeferred();
    _frameMs.push_back(millisecondsSince(start));

    _drawCalls.push_back(renderer().stats().drawCalls);
    _mostTextureBytes = std::max(_mostTextureBytes, textures().bytes());
}

std::string FrameLog::tableRow(const char* scene) const {
    // The widths match the columns of kTableHead, so the two change together.
    return formatted("%-5s %7zu %7.3f %7.3f %7.2f %7.2f %7d %7d %10.1f\n", scene, _frameMs.size(),
                     percentile(_logicMs, 50), percentile(_logicMs, 99), percentile(_frameMs, 50),
                     percentile(_frameMs, 99), percentile(_drawCalls, 50), percentile(_drawCalls, 100),
                     static_cast<double>(_mostTextureBytes) / kBytesPerMegabyte);
}

JsonText FrameLog::toJson() const {
    return JsonText::object({
        {"logicMs", spreadOf(_logicMs)},
        {"frameMs", spreadOf(_frameMs)},
        {"drawCalls", JsonText::object({{"median", percentile(_drawCalls, 50)}, {"max", percentile(_drawCalls, 100)}})},
        {"textureBytes", _mostTextureBytes},
    });
}

}  // namespace playtest
