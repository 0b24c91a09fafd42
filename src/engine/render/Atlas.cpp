/*
 * Finds each bitmap a place on a texture page: small ones go on the first shared page of their
 * format with room, or on a new one, and larger ones get a page of their own size. The lists hold
 * weak pointers, so only patches keep pages alive.
 */
#include "engine/render/Atlas.h"

namespace engine {
namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;
// With a border on both sides the limits are 1024 x 320, so two such bitmaps fit side by side and
// three above each other.
constexpr int kWidestShared = 1022;
constexpr int kHighestShared = 318;
constexpr int kBorder = 1;

}  // namespace

Vec2 Patch::texCoordOf(Vec2 point) const {
    return {(static_cast<float>(_slot.x + kBorder) + point.x) / static_cast<float>(_page->width()),
            (static_cast<float>(_slot.y + kBorder) + point.y) / static_cast<float>(_page->height())};
}

bool Atlas::sharesPage(const Bitmap& bitmap) {
    return bitmap.width <= kWidestShared && bitmap.height <= kHighestShared;
}

Patch Atlas::add(const Bitmap& bitmap, PixelFormat format) {
    const bool shares = sharesPage(bitmap);
    auto& pages = shares ? _sharedPages : _singlePages;
    // Without this, `lock` below could give null.
    std::erase_if(pages, [](const auto& page) { return page.expired(); });

    const Bitmap framed = bordered(bitmap);
    for (std::size_t i = 0; shares && i < pages.size(); ++i) {
        const std::shared_ptr<AtlasPage> page = pages[i].lock();
        if (page->format() != format) continue;
        if (const auto slot = page->add(framed)) return {page, *slot};
    }

    const auto page = shares ? std::make_shared<AtlasPage>(kPageWidth, kPageHeight, format)
                             : std::make_shared<AtlasPage>(framed.width, framed.height, format);
    pages.push_back(page);
    return {page, page->add(framed).value()};
}

std::size_t Atlas::bytes() const {
    std::size_t sum = 0;
    for (const auto* pages : {&_sharedPages, &_singlePages}) {
        for (const auto& page : *pages) sum += page.expired() ? 0 : page.lock()->bytes();
    }
    return sum;
}

}  // namespace engine
