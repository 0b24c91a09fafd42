#pragma once

#include <cstdint>
#include <random>

namespace playtest {

/// The monkey's own chance, which leaves the game's random numbers alone. The standard fixes the generator but not its
/// distributions, so they are not used: a seed gives the same run everywhere.
class Dice final {
public:
    explicit Dice(std::uint32_t seed) : _generator(seed) {}

    int below(int bound) { return static_cast<int>(_generator() % static_cast<unsigned>(bound)); }
    bool oneIn(int times) { return below(times) == 0; }
    float fraction() { return static_cast<float>(below(kFractionSteps)) / kFractionSteps; }

    /// There must be at least one choice.
    template <class Choices>
    auto pick(const Choices& choices) {
        return choices[below(static_cast<int>(choices.size()))];
    }

private:
    static constexpr int kFractionSteps = 10'000;

    std::mt19937 _generator;
};

}  // namespace playtest
