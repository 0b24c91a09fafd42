/*
 * Keeps one GL texture and hands out places on it. A bitmap goes on an existing shelf of fitting
 * height or on a new one, its pixels are uploaded there, and the place is free again once removed.
 * Every call that touches the texture needs the GL context.
 */
#include "engine/render/AtlasPage.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

/// Shelves come in few heights, so that bitmaps of nearly one height share them.
constexpr int kShelfStep = 8;

GLenum glTypeOf(PixelFormat format) {
    return format == PixelFormat::Rgba4444 ? GL_UNSIGNED_SHORT_4_4_4_4 : GL_UNSIGNED_BYTE;
}

std::uint16_t toRgba4444(Pixel pixel) {
    unsigned packed = 0;
    // The first channel ends up highest: 255, 0, 128, 255 become 15, 0, 8, 15, packed as 0xF08F.
    for (const std::uint8_t channel : pixel) packed = packed << 4U | scaleChannel(channel, 15);
    return static_cast<std::uint16_t>(packed);
}

void upload(const Bitmap& bitmap, AtlasPage::Slot slot, PixelFormat format) {
    const auto send = [&](const auto& pixels) {
        // Rows are packed without gaps. Three 4444 pixels take 6 bytes, and GL's default alignment
        // of 4 would look for the next row at byte 8.
        glPixelStorei(GL_UNPACK_ALIGNMENT, sizeof(pixels[0]));
        glTexSubImage2D(GL_TEXTURE_2D, 0, slot.x, slot.y, bitmap.width, bitmap.height, GL_RGBA, glTypeOf(format),
                        pixels.data());
    };
    if (format == PixelFormat::Rgba8888) return send(bitmap.values);

    std::vector<std::uint16_t> packed(bitmap.values.size());
    std::ranges::transform(bitmap.values, packed.begin(), toRgba4444);
    send(packed);
}

}  // namespace

AtlasPage::AtlasPage(int width, int height, PixelFormat format)
    : _width(width), _height(height), _format(format), _rows(height) {
    glGenTextures(1, &_glName);
    glBindTexture(GL_TEXTURE_2D, _glName);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, glTypeOf(format), nullptr);
    // GL's default filter expects mipmaps, and without them the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

AtlasPage::~AtlasPage() { glDeleteTextures(1, &_glName); }

std::size_t AtlasPage::bytes() const {
    return (_format == PixelFormat::Rgba4444 ? sizeof(std::uint16_t) : sizeof(Pixel)) * _width * _height;
}

std::optional<AtlasPage::Slot> AtlasPage::add(const Bitmap& bitmap) {
    const std::optional<Slot> slot = findRoom(bitmap.width, bitmap.height);
    if (!slot) return std::nullopt;
    glBindTexture(GL_TEXTURE_2D, _glName);
    upload(bitmap, *slot, _format);
    return slot;
}

std::optional<AtlasPage::Slot> AtlasPage::findRoom(int width, int height) {
    for (auto& [y, shelf] : _shelves) {
        const int headroom = shelf.height - height;
        // Refuses a shelf that would waste too much: a bitmap 20 high may leave up to 18 rows
        // empty, so it joins a shelf of 32 but not one of 40.
        if (headroom < 0 || headroom > kShelfStep + height / 2) continue;
        if (const std::optional<int> x = shelf.columns.take(width)) return Slot{*x, y, width};
    }

    // Rounds 35 up to 40, but never beyond the page, so a bitmap as high as its own page still
    // fits.
    const int shelfHeight = std::min((height + kShelfStep - 1) / kShelfStep * kShelfStep, _height);
    Shelf shelf{shelfHeight, SpanAllocator(_width)};
    const std::optional<int> x = shelf.columns.take(width);
    // Rows are taken only once the width has fitted, so a failure leaves none of them taken.
    const std::optional<int> y = x ? _rows.take(shelfHeight) : std::nullopt;
    if (!y) return std::nullopt;
    _shelves.emplace(*y, std::move(shelf));
    return Slot{*x, *y, width};
}

void AtlasPage::remove(Slot slot) {
    // The slot must come from `add` and be given back once; its top row finds the shelf.
    Shelf& shelf = _shelves.at(slot.y);
    shelf.columns.giveBack(slot.x, slot.width);
    if (!shelf.columns.isUnused()) return;
    _rows.giveBack(slot.y, shelf.height);
    _shelves.erase(slot.y);
}

}  // namespace engine
