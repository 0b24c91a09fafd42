#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Bitmap.h"

namespace engine {

struct Vertex {
    /// In clip space, where the viewport reaches from -1 to 1.
    Vec2 position;
    Vec2 texCoord;
    Pixel color;
};

/// What quads must have in common to be drawn in one call.
struct Material {
    unsigned texture = 0;
    unsigned program = 0;

    friend bool operator==(Material, Material) = default;
};

struct Quad {
    /// Bottom left, bottom right, top left, top right.
    std::array<Vertex, 4> corners;
    Material material;
    int globalZ = 0;
};

/// The quads of a frame. They are drawn by global z and then as they came, except that a quad is drawn early, with
/// others of its material, when it overlaps nothing that it thereby overtakes.
class QuadQueue final {
public:
    void add(const Quad& quad) { _quads.push_back(quad); }
    int size() const { return static_cast<int>(_quads.size()); }
    /// Draws and forgets the quads, and returns the number of draw calls.
    int flush();

private:
    struct Box {
        Vec2 low;
        Vec2 high;

        static Box around(const Quad& quad);
        bool overlaps(const Box& other) const;
        void include(Vec2 point);
    };

    struct Batch {
        Material material;
        Box extent;
        std::vector<Box> boxes;
        std::vector<Vertex> vertices;

        bool overlaps(const Box& box) const;
        void add(const Quad& quad, const Box& box);
        void draw() const;
    };

    Batch& batchFor(Material material, const Box& box);
    bool hasMaterialBefore(std::size_t index, Material material) const;

    std::vector<Quad> _quads;
    /// Kept from frame to frame for their memory; the first `_batchCount` are in use.
    std::vector<Batch> _batches;
    std::size_t _batchCount = 0;
};

}  // namespace engine
