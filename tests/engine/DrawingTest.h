#pragma once

#include <algorithm>

#include "engine/EngineTest.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"

namespace engine {

inline constexpr Pixel kRedPixel{255, 0, 0, 255};
inline constexpr Pixel kGreenPixel{0, 255, 0, 255};
inline constexpr Pixel kBluePixel{0, 0, 255, 255};
inline constexpr Pixel kBlackPixel{0, 0, 0, 255};
inline constexpr Pixel kWhitePixel{255, 255, 255, 255};

/// An engine whose frames are read back.
class DrawingTest : public EngineTest {
protected:
    /// A texture drawn in text, of red, green, blue, white and black (".") pixels.
    static Texture* paint(const std::vector<std::string>& rows) {
        constexpr std::array kInks{kRedPixel, kGreenPixel, kBluePixel, kWhitePixel, kBlackPixel};
        Bitmap bitmap(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) bitmap.at(x, y) = kInks[std::string_view("RGBW.").find(rows[y][x])];
        }
        EXPECT_TRUE(runtime().draw());
        return make<Texture>(bitmap);
    }

    /// Attaches the node to the scene with its bottom-left corner at `corner`.
    template <class T>
    static T* show(T* node, Vec2 corner = {}) {
        node->setAnchor({});
        node->setPosition(corner);
        return scene().attach(node);
    }

    static Sprite* show(Texture* texture, Rect place) {
        Sprite* sprite = show(Sprite::fromTexture(texture), place.origin);
        sprite->setSize(place.size);
        return sprite;
    }

    /// Writes the frame as a 640 x 960 picture file.
    void saveFrameAs(const std::string& name) { ASSERT_TRUE(saveScreenshot(_data.path() / name)); }

    void capture() { _frame = captureFrame(); }
    /// Of the last capture, with y pointing up.
    Pixel pixelAt(int x, int y) const { return _frame.at(x, _frame.height - 1 - y); }
    int countOf(Pixel pixel) const { return static_cast<int>(std::ranges::count(_frame.values, pixel)); }
    int litPixels() const { return static_cast<int>(_frame.values.size()) - countOf(kBlackPixel); }

    Bitmap _frame;
};

}  // namespace engine
