#pragma once

#include <map>
#include <optional>

namespace engine {

/// Hands out stretches of a line, each from the first gap that is long enough.
class SpanAllocator final {
public:
    explicit SpanAllocator(int length) : _length(length), _gaps{{0, length}} {}

    /// Where the stretch starts, or nothing when there is no room.
    [[nodiscard]] std::optional<int> take(int length);
    void giveBack(int start, int length);
    bool isUnused() const { return !_gaps.empty() && _gaps.begin()->second == _length; }

private:
    int _length;
    /// Lengths by start.
    std::map<int, int> _gaps;
};

}  // namespace engine
