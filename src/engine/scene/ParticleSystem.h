#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// An emitter of particles, described by a particle file (see docs/node-files.md).
class ParticleSystem final : public Node {
public:
    /// Never null: a bad file is logged once and gives a system that has finished already.
    static ParticleSystem* fromFile(const std::string& path);

    /// Detaches the system once its emission is over and its last particle has died.
    void removeWhenFinished();
};

}  // namespace engine
