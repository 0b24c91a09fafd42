#pragma once

#include <memory>

#include "engine/base/Geometry.h"
#include "engine/render/AtlasPage.h"

namespace engine {

/// The place of one bitmap on a page. A page lives as long as it has a patch.
class Patch final {
public:
    Patch(std::shared_ptr<AtlasPage> page, AtlasPage::Slot slot) : _page(std::move(page)), _slot(slot) {}
    Patch(Patch&&) = default;
    ~Patch() {
        if (_page) _page->remove(_slot);
    }

    unsigned glName() const { return _page->glName(); }
    /// Of a point given in pixels from the bitmap's top-left corner.
    Vec2 texCoordOf(Vec2 point) const;

private:
    std::shared_ptr<AtlasPage> _page;
    AtlasPage::Slot _slot;
};

/// Where bitmaps live on the GPU. With software GL a change of texture costs as much as drawing eight pieces, so small
/// bitmaps share pages. Each has its edge repeated around it, and is filtered as if it were clamped.
class Atlas final {
public:
    static bool sharesPage(const Bitmap& bitmap);

    /// Needs the GL context.
    Patch add(const Bitmap& bitmap, PixelFormat format);
    std::size_t bytes() const;

private:
    std::vector<std::weak_ptr<AtlasPage>> _sharedPages;
    std::vector<std::weak_ptr<AtlasPage>> _singlePages;
};

}  // namespace engine
