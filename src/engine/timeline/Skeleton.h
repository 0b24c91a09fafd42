#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A character of bones that carry sprites, moved by the named movements of a skeleton file.
class Skeleton final : public Node {
public:
    /// One without bones.
    Skeleton();

    /// Never null: a bad file is logged and gives a skeleton without bones.
    [[nodiscard]] static Skeleton* fromFile(const std::string& path);

    /// With the movement's own blend time and loop setting.
    void play(std::string_view movement);
    /// Called with its name whenever a movement that does not loop completes.
    void setCompletionCallback(std::function<void(std::string_view movement)> callback);
};

}  // namespace engine
