#pragma once

#include "engine/scene/Node.h"
#include "engine/timeline/Playhead.h"

namespace engine {

class BoundTrack;
struct Movement;
struct SkeletonDescription;

/// A character of bones that carry sprites, moved by the named movements of a skeleton file.
class Skeleton final : public Node {
public:
    /// One without bones.
    Skeleton();
    ~Skeleton() override;

    /// Never null: a bad file is logged and gives a skeleton without bones.
    [[nodiscard]] static Skeleton* fromFile(const std::string& path);

    /// With the movement's own blend time and loop setting. One that the file lacks changes nothing.
    void play(std::string_view movement);
    /// Called with its name whenever a movement that does not loop completes.
    void setCompletionCallback(std::function<void(std::string_view movement)> callback);

private:
    struct Pose {
        Vec2 position;
        Vec2 scale;
        float rotation;
        Color tint;
        float opacity;

        static Pose of(const Node& node);
        void applyTo(Node& node) const;
        Pose blendedTowards(const Pose& other, float amount) const;
    };

    /// A bone or a sprite.
    struct Limb {
        RefPtr<Node> node;
        Pose atRest;
        Pose beforeMovement;
    };

    void collectLimbs(const Node& parent);
    void advance(float seconds);
    void showFrame();

    const SkeletonDescription* _description = nullptr;
    std::vector<Limb> _limbs;
    const Movement* _movement = nullptr;
    std::vector<BoundTrack> _tracks;
    /// Empty while nothing plays.
    std::optional<Playhead> _playhead;
    std::function<void(std::string_view)> _onCompleted;
};

}  // namespace engine
