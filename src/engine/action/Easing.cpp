/*
 * Maps the time of an action, as a share from 0 to 1, to its progress along a chosen curve. The
 * call operator settles both ends itself and leaves what lies between to the formulas. The "in"
 * forms of back and elastic and their "out" forms are one curve turned about, f(t) against 1 - f(1
 * - t), so one formula serves both.
 */
#include "engine/action/Easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// In the order of the curves.
constexpr std::array<std::string_view, 12> kNames{"linear",    "step",      "sineIn",     "sineOut",
                                                  "sineInOut", "quadIn",    "quadOut",    "backIn",
                                                  "backOut",   "elasticIn", "elasticOut", "bounceOut"};

float backIn(float t) {
    constexpr float kOvershoot = 1.70158F;
    // Dips below 0 before it rises, to about -0.1 near t = 0.42, so users of the progress must
    // cope with values outside 0 to 1.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Swings around 1, with a swing that halves every 0.1 of t. At t = 1 a trace of it remains, which
// the call operator cuts off.
float elasticOut(float t, float period) { return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / period); }

/// One fall and three ever smaller bounces, all arcs of the same parabola.
float bounceOut(float t) {
    // In units where the first fall lasts 1. The arcs meet at height 1, where x is 1, 2 and 2.5;
    // the first bounce dips to 0.75 at x = 1.5.
    const float x = t * 2.75F;
    const auto arc = [x](float peakTime, float halfLength) {
        return 1 - halfLength * halfLength + (x - peakTime) * (x - peakTime);
    };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5F, 0.5F);
    return x < 2.5F ? arc(2.25F, 0.25F) : arc(2.625F, 0.125F);
}

}  // namespace

std::optional<Easing> Easing::named(std::string_view name) {
    const auto* found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    return Easing{static_cast<Curve>(found - kNames.begin())};
}

float Easing::operator()(float time) const {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    switch (curve) {
        case Linear: return time;
        // Holds at 0 until time reaches 1, which is answered above.
        case Step: return 0;
        case SineIn: return 1 - std::cos(time * kPi / 2);
        case SineOut: return std::sin(time * kPi / 2);
        case SineInOut: return (1 - std::cos(time * kPi)) / 2;
        case QuadIn: return time * time;
        case QuadOut: return time * (2 - time);
        case BackIn: return backIn(time);
        case BackOut: return 1 - backIn(1 - time);
        case ElasticIn: return 1 - elasticOut(1 - time, period);
        case ElasticOut: return elasticOut(time, period);
        case BounceOut: return bounceOut(time);
    }
    return time;
}

}  // namespace engine
