#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/Renderer.h"

namespace engine {

/// A number that differs from particle to particle by up to `variance` either way.
struct Varied {
    float mean = 0;
    float variance = 0;
};

/// What a particle file says (see docs/node-files.md).
struct ParticleRecipe {
    std::string picture;
    BlendMode blend = BlendMode::Normal;
    float duration = -1;
    float rate = 0;
    float burst = 0;
    Varied lifetime{1};
    Vec2 spread;
    Varied angle{90};
    Varied speed;
    Vec2 gravity;
    Varied startSize{16};
    Varied endSize{16};
    Varied spin;
    Color startColor;
    Color endColor{.a = 0};

    float longestLife() const { return lifetime.mean + std::abs(lifetime.variance); }
};

/// The particle files, each read once.
class ParticleFiles final {
public:
    /// Null, with the fault logged once, for a bad file.
    [[nodiscard]] const ParticleRecipe* load(const std::string& path);
    /// Each emitter gets another, and every run the same ones.
    std::uint32_t nextSeed() { return ++_lastSeed; }

private:
    std::unordered_map<std::string, std::optional<ParticleRecipe>> _recipes;
    std::uint32_t _lastSeed = 0;
};

ParticleFiles& particleFiles();

}  // namespace engine
