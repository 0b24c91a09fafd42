#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

struct ParticleRecipe;

/// An emitter of particles, described by a particle file (see docs/node-files.md). It stores no particles: each one
/// follows from its number and its age, and is worked out only to be drawn.
class ParticleSystem final : public Node {
public:
    /// Never null: a bad file is logged once and gives a system that has finished already.
    static ParticleSystem* fromFile(const std::string& path);

    explicit ParticleSystem(const ParticleRecipe* recipe);

    /// Detaches the system once its emission is over and its last particle has died.
    void removeWhenFinished() { _removesItself = true; }

private:
    /// Where the emitter was at some time, in its grandparent's space.
    struct Footprint {
        double time;
        Vec2 place;
    };

    void onEnter() override { startUpdates(); }
    void update(float seconds) override;
    void draw(Renderer& renderer, const DrawState& state) override;

    double emissionEnd() const;
    bool isFinished() const;
    Vec2 place() const;
    Vec2 placeAt(double time) const;
    void leaveFootprint(double previousTime);
    void drawParticle(Renderer& renderer, const DrawState& space, std::uint64_t number, double birth) const;

    const ParticleRecipe* _recipe;
    RefPtr<Texture> _picture;
    std::uint32_t _seed;
    double _time = 0;
    /// Oldest first, as far back as a living particle can have been born.
    std::vector<Footprint> _trail;
    bool _removesItself = false;
};

}  // namespace engine
