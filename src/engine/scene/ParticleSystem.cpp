/*
 * Works out the living particles afresh for each drawing from the emitter's seed, the particle's
 * number and its time of birth. `update` moves the clock on and records where the emitter has
 * been. `draw` goes through the numbers that may still be alive, and `drawParticle` computes each
 * one. The recorded trail lets a particle start where the emitter stood at its birth, even if the
 * emitter has moved since.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleFiles.h"

namespace engine {
namespace {

/// The luck of one particle: the same numbers every time it is drawn (SplitMix64).
class Dice final {
public:
    // The shift binds tighter than the xor: the emitter's seed goes into the upper half and the
    // particle's number is mixed in below.
    Dice(std::uint64_t emitter, std::uint64_t particle) : _state(emitter << 32U ^ particle) {}

    float roll(Varied number) { return number.mean + number.variance * signedFraction(); }

    /// From -1 to 1.
    float signedFraction() {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30U) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27U) * 0x94D049BB133111EB;
        // The upper 24 bits fit a float exactly. Times 2^-23 they span 0 to just under 2, and less
        // 1 that is -1 to just under 1.
        return static_cast<float>(bits >> 40U) * 0x1p-23F - 1;
    }

private:
    std::uint64_t _state;
};

Vec2 direction(float degrees) { return {std::cos(degrees / kDegreesPerRadian), std::sin(degrees / kDegreesPerRadian)}; }

}  // namespace

ParticleSystem* ParticleSystem::fromFile(const std::string& path) {
    return make<ParticleSystem>(particleFiles().load(path));
}

ParticleSystem::ParticleSystem(const ParticleRecipe* recipe)
    : _recipe(recipe),
      _picture(recipe ? textures().load(recipe->picture) : nullptr),
      _seed(particleFiles().nextSeed()) {}

double ParticleSystem::emissionEnd() const {
    // Without a rate there is only the burst at time 0, whatever the duration says.
    if (_recipe->rate == 0) return 0;
    return _recipe->duration < 0 ? INFINITY : _recipe->duration;
}

bool ParticleSystem::isFinished() const {
    // A burst with a lifetime of 2 and a variance of 0.5 finishes at 2.5 seconds. An endless
    // emission has an infinite end and never finishes.
    return !_recipe || _time >= emissionEnd() + _recipe->longestLife() - kTimeTolerance;
}

void ParticleSystem::update(float seconds) {
    const double previousTime = std::exchange(_time, _time + seconds);
    if (!isFinished()) return leaveFootprint(previousTime);
    if (_removesItself) detach();
}

// Measured in the grandparent's space, so that moving the parent also leaves a trail, while moving
// the grandparent carries living particles along.
Vec2 ParticleSystem::place() const { return parent() ? parent()->toParentTransform().apply(position()) : position(); }

// An emitter that stands at A from 0 to 5 seconds and is at B at 5.1 leaves (0, A), (5, A), (5.1,
// B). Without the middle entry, `placeAt` would spread the move over the whole 5.1 seconds.
void ParticleSystem::leaveFootprint(double previousTime) {
    const Vec2 here = place();
    if (!_trail.empty()) {
        if (_trail.back().place == here) return;
        // It has stood still until the last frame.
        if (_trail.back().time < previousTime) _trail.push_back({previousTime, _trail.back().place});
    }
    // The trimming that follows keeps one entry from before the oldest possible birth, so that
    // `placeAt` can still blend from it.
    _trail.push_back({_time, here});
    while (_trail.size() > 1 && _trail[1].time < _time - _recipe->longestLife()) _trail.erase(_trail.begin());
}

Vec2 ParticleSystem::placeAt(double time) const {
    const auto after = std::ranges::upper_bound(_trail, time, {}, &Footprint::time);
    if (after == _trail.end()) return _trail.back().place;
    // The first footprint is left by the first update, after time 0, so particles born earlier
    // start from it.
    if (after == _trail.begin()) return after->place;
    const Footprint& before = *std::prev(after);
    // The divisor is above 0, because the upper bound gives before.time <= time < after.time.
    return blend(before.place, after->place, static_cast<float>((time - before.time) / (after->time - before.time)));
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    // `isFinished` is true without a recipe, so the code below may use `_recipe` freely.
    if (!_picture || _trail.empty() || isFinished()) return;
    const Node* grandparent = parent() ? parent()->parent() : nullptr;
    DrawState space = state;
    space.toWorld = grandparent ? grandparent->toWorldTransform() : Transform{};

    const auto burst = static_cast<std::uint64_t>(_recipe->burst);
    const double oldestBirth = _time - _recipe->longestLife();
    // Burst particles take the numbers below `burst` and the stream takes those from there on, so
    // that no two share their luck.
    for (std::uint64_t i = 0; oldestBirth < 0 && i < burst; ++i) drawParticle(renderer, space, i, 0);
    if (_recipe->rate == 0) return;

    // Emitters that start together must not flash in step.
    const double phase = std::abs(Dice(0, _seed).signedFraction());
    // Starts at the first number that may be alive. With 10 per second, a time of 5 and a longest
    // life of 2 that is 30; a phase of 0.4 puts its birth at 3.04.
    for (auto i = static_cast<std::uint64_t>(std::max(oldestBirth * _recipe->rate, 0.0));; ++i) {
        const double birth = (static_cast<double>(i) + phase) / _recipe->rate;
        // The current time bounds the loop even when the emission is endless.
        if (birth > std::min(_time, emissionEnd())) break;
        drawParticle(renderer, space, burst + i, birth);
    }
}

void ParticleSystem::drawParticle(Renderer& renderer, const DrawState& space, std::uint64_t number,
                                  double birth) const {
    const ParticleRecipe& recipe = *_recipe;
    Dice dice(_seed, number);
    const auto age = static_cast<float>(_time - birth);
    // Each roll takes the next number in the sequence, so adding, dropping or reordering rolls
    // changes the values that follow.
    const float life = dice.roll(recipe.lifetime);
    // The caller goes by the longest possible life; particles that rolled a shorter one drop out
    // here.
    if (age >= life) return;

    const Vec2 start = placeAt(birth) + recipe.spread * Vec2{dice.signedFraction(), dice.signedFraction()};
    const Vec2 heading = direction(dice.roll(recipe.angle));
    // Gravity is a constant acceleration: -100 moves the particle by -200 after 2 seconds.
    const Vec2 center = start + heading * (dice.roll(recipe.speed) * age) + recipe.gravity * (age * age / 2);
    const float startSize = dice.roll(recipe.startSize);
    // A large variance can push a size below 0, which would mirror the picture.
    const float width = std::max(blend(startSize, dice.roll(recipe.endSize), age / life), 0.0F);

    const Size picture = _picture->size();
    // Negated so that a positive spin turns clockwise, as a node's rotation does. Both axes share
    // this scale, so the picture keeps its proportions.
    const Vec2 across = direction(-dice.roll(recipe.spin) * age) * (width / picture.width);
    DrawState state = space.within({across, {-across.y, across.x}, center});
    state.color = state.color * blend(recipe.startColor, recipe.endColor, age / life);
    renderer.draw(*_picture, {{}, picture}, Rect::around({}, picture), state, recipe.blend);
}

}  // namespace engine
