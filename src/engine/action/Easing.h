#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// How progress follows time: a curve from (0, 0) to (1, 1).
struct Easing {
    enum Curve {
        Linear,
        Step,
        SineIn,
        SineOut,
        SineInOut,
        QuadIn,
        QuadOut,
        BackIn,
        BackOut,
        ElasticIn,
        ElasticOut,
        BounceOut
    };

    static constexpr float kDefaultPeriod = 0.3F;

    Curve curve = Linear;
    /// Of the elastic curves' swing.
    float period = kDefaultPeriod;

    /// The curve that data files call by this name, such as "sineOut".
    [[nodiscard]] static std::optional<Easing> named(std::string_view name);

    float operator()(float time) const;
};

}  // namespace engine
