#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/PixelFormat.h"
#include "engine/render/SpanAllocator.h"

namespace engine {

/// One GL texture, filled with bitmaps that stand side by side on shelves.
class AtlasPage final {
public:
    /// In pixels from the top-left corner.
    struct Slot {
        int x;
        int y;
        int width;
    };

    AtlasPage(int width, int height, PixelFormat format);
    AtlasPage(const AtlasPage&) = delete;
    AtlasPage& operator=(const AtlasPage&) = delete;
    ~AtlasPage();

    unsigned glName() const { return _glName; }
    int width() const { return _width; }
    int height() const { return _height; }
    PixelFormat format() const { return _format; }
    std::size_t bytes() const;

    /// Nothing when there is no room.
    [[nodiscard]] std::optional<Slot> add(const Bitmap& bitmap);
    void remove(Slot slot);

private:
    struct Shelf {
        int height;
        SpanAllocator columns;
    };

    std::optional<Slot> findRoom(int width, int height);

    int _width;
    int _height;
    PixelFormat _format;
    unsigned _glName = 0;
    SpanAllocator _rows;
    /// By their top row.
    std::map<int, Shelf> _shelves;
};

}  // namespace engine
