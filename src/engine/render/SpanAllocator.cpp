/*
 * Keeps the free stretches of a line in a map ordered by start, cuts requests from them and merges
 * what comes back with its neighbours.
 */
#include "engine/render/SpanAllocator.h"

#include <algorithm>

namespace engine {

std::optional<int> SpanAllocator::take(int length) {
    const auto gap = std::ranges::find_if(_gaps, [length](const auto& entry) { return entry.second >= length; });
    if (gap == _gaps.end()) return std::nullopt;

    // Copied, because the erasure ends the entry. Taking 4 from a gap of 10 at 0 leaves 6 at 4.
    const auto [start, room] = *gap;
    _gaps.erase(gap);
    if (room > length) _gaps.emplace(start + length, room - length);
    return start;
}

void SpanAllocator::giveBack(int start, int length) {
    // With gaps of 4 at 0 and 2 at 6, giving back 2 at 4 first absorbs the later gap, then joins
    // the earlier one: 8 at 0.
    if (const auto following = _gaps.extract(start + length)) length += following.mapped();
    const auto gap = _gaps.emplace(start, length).first;
    if (gap == _gaps.begin()) return;

    auto& [previousStart, previousLength] = *std::prev(gap);
    if (previousStart + previousLength != start) return;
    previousLength += length;
    _gaps.erase(gap);
}

}  // namespace engine
