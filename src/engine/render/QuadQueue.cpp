/*
 * Collects quads and draws them in as few batches as it can without changing the picture. A flush
 * sorts them by height, puts each into a batch of its material, and draws the batches in order. A
 * quad may move ahead of others only where it overlaps none of them.
 */
#include "engine/render/QuadQueue.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <span>

#include "engine/render/ShaderProgram.h"

namespace engine {
namespace {

/// Neighbours that share an edge do not overlap, whatever rounding has done to it.
constexpr float kEdgeTolerance = 1e-5F;

}  // namespace

int QuadQueue::flush() {
    // The sort must be stable, as quads of equal height keep the order they were submitted in.
    if (!std::ranges::is_sorted(_quads, {}, &Quad::globalZ)) std::ranges::stable_sort(_quads, {}, &Quad::globalZ);
    for (const Quad& quad : _quads) {
        const Box box = Box::around(quad);
        batchFor(quad.material, box).add(quad, box);
    }
    _quads.clear();

    for (std::size_t i = 0; i < _batchCount; ++i) _batches[i].draw();
    // Only the count is reset; the batches stay, so that later flushes reuse their memory.
    return static_cast<int>(std::exchange(_batchCount, 0));
}

QuadQueue::Batch& QuadQueue::batchFor(Material material, const Box& box) {
    // The earliest batch that it can join leaves the most room for the quads that will cover it.
    Batch* earliest = nullptr;
    // Walks back from the last batch. With batches A and B, a new quad of A joins the first if it
    // misses B; if it overlaps B, the walk stops there and a new batch follows. Overlapping a
    // batch of its own material is no obstacle to joining it, as it is drawn after what that batch
    // holds.
    for (std::size_t i = _batchCount; i-- > 0;) {
        if (_batches[i].material == material) earliest = &_batches[i];
        if (!hasMaterialBefore(i, material) || _batches[i].overlaps(box)) break;
    }
    if (earliest) return *earliest;

    if (_batchCount == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_batchCount++];
    batch.material = material;
    // Starts from the first quad's box, because an extent starting at the origin would cover too
    // much.
    batch.extent = box;
    batch.boxes.clear();
    batch.vertices.clear();
    return batch;
}

bool QuadQueue::hasMaterialBefore(std::size_t index, Material material) const {
    return std::ranges::count(std::span(_batches).first(index), material, &Batch::material) > 0;
}

QuadQueue::Box QuadQueue::Box::around(const Quad& quad) {
    Box box{quad.corners[0].position, quad.corners[0].position};
    for (const Vertex& corner : quad.corners) box.include(corner.position);
    return box;
}

bool QuadQueue::Box::overlaps(const Box& other) const {
    // A box that ends at 10.000001 does not overlap one that begins at 10.
    return low.x + kEdgeTolerance < other.high.x && other.low.x + kEdgeTolerance < high.x &&
           low.y + kEdgeTolerance < other.high.y && other.low.y + kEdgeTolerance < high.y;
}

void QuadQueue::Box::include(Vec2 point) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
}

bool QuadQueue::Batch::overlaps(const Box& box) const {
    // The extent rules out most distant boxes before each one is compared.
    return extent.overlaps(box) && std::ranges::any_of(boxes, [&box](const Box& own) { return own.overlaps(box); });
}

void QuadQueue::Batch::add(const Quad& quad, const Box& box) {
    extent.include(box.low);
    extent.include(box.high);
    boxes.push_back(box);
    // Two triangles share the edge between corners 1 and 2.
    for (const int corner : {0, 1, 2, 1, 3, 2}) vertices.push_back(quad.corners[corner]);
}

void QuadQueue::Batch::draw() const {
    const auto feed = [](ShaderProgram::Attribute attribute, GLint count, GLenum type, const void* first) {
        glEnableVertexAttribArray(attribute);
        // Only the colour bytes are normalized, so 255 reaches the shader as 1.
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), first);
    };
    // These are addresses in the batch's own memory, so no array buffer may be bound, and the
    // vertices must stay put until the draw call.
    feed(ShaderProgram::kPosition, 2, GL_FLOAT, &vertices[0].position);
    feed(ShaderProgram::kTexCoord, 2, GL_FLOAT, &vertices[0].texCoord);
    feed(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, &vertices[0].color);
    glUseProgram(material.program);
    glBindTexture(GL_TEXTURE_2D, material.texture);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

}  // namespace engine
