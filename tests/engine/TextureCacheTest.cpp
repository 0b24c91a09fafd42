/*
 * Checks the texture cache: loads in the background, reuse, release, memory counts and broken
 * pictures. The fixture saves a plain red frame of 640 x 960 as a PNG under two names. request()
 * adds the path, or "null" for a failed load, to one list, so both the order and the number of
 * callbacks can be compared.
 */
#include "engine/DrawingTest.h"
#include "engine/files/DataFiles.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class TextureCacheTest : public DrawingTest {
protected:
    TextureCacheTest() {
        Node* backdrop = show(make<ColorLayer>(Color{200, 0, 0}, Size{640, 960}));
        saveFrameAs("a.png");
        backdrop->detach();
        _png = dataFiles().read("a.png").value_or("");
        _data.write("b.png", _png);
        runFrames(1);
    }

    void request(const std::string& path) {
        textures().loadAsync(path, [this, path](Texture* texture) { _done.push_back(texture ? path : "null"); });
    }

    std::string _png;
    std::vector<std::string> _done;
};

TEST_F(TextureCacheTest, LoadsCompleteOnceInOrderWhetherDrawnOrNotAndAtOnceWhenCached) {
    for (const bool isDrawn : {false, true}) {
        // Drops what the round before has loaded; while still cached, the pictures would complete
        // at once.
        textures().removeUnused();
        const std::size_t before = textures().bytes();
        _done.clear();
        for (const char* path : {"b.png", "missing.png", "a.png", "b.png"}) request(path);
        EXPECT_THAT(_done, IsEmpty());
        if (isDrawn) capture();
        runFrames(1);
        EXPECT_THAT(_done, ElementsAre("b.png", "null", "a.png", "b.png"));
        // b.png is answered twice but counted once, so two pictures are in memory after drawing.
        // In the round without drawing, the loads complete without adding to the count.
        EXPECT_EQ(textures().bytes() - before, isDrawn ? 2 * 640 * 960 * sizeof(Pixel) : 0);

        request("a.png");
        EXPECT_EQ(_done.size(), 5U);
        runFrames(2);
        EXPECT_EQ(_done.size(), 5U);
    }
}

TEST_F(TextureCacheTest, ShutsDownWithALoadInFlightThatHoldsANode) {
    Node* waiting = show(make<Node>());
    waiting->startUpdates();
    // The test ends with this load pending. Tearing down the engine must let go of the callback,
    // and of the node it holds, without calling it.
    textures().loadAsync("a.png", [held = RefPtr(waiting)](Texture*) { FAIL(); });
}

TEST_F(TextureCacheTest, UnusedTexturesGoAndTheirMemoryWithThem) {
    const std::size_t before = textures().bytes();
    const WeakPtr<Texture> kept = show(Sprite::fromFile("a.png"))->texture();
    textures().setPixelFormat(PixelFormat::Rgba4444);
    Sprite* coarse = show(Sprite::fromFile("b.png"), {320, 0});
    capture();
    EXPECT_EQ(pixelAt(0, 0), (Pixel{200, 0, 0, 255}));
    // Four bits per channel hold multiples of 17: 200 / 17 is about 11.8, which rounds to 12, and
    // 12 * 17 = 204. a.png was loaded before the change of format and keeps its 200.
    EXPECT_EQ(pixelAt(639, 0), (Pixel{204, 0, 0, 255}));

    coarse->detach();
    runFrames(1);
    textures().removeUnused();
    // A sprite still shows a.png, so the cache must return the same texture and not load it anew.
    EXPECT_EQ(textures().load("a.png"), kept.get());
    EXPECT_EQ(textures().bytes() - before, 642 * 962 * sizeof(Pixel));
}

TEST_F(TextureCacheTest, RoomOnASharedPageIsUsedAgain) {
    const std::size_t before = textures().bytes();
    for (int i = 0; i < 300; ++i) {
        // Each texture has another shape and ends with its round. The count must not grow even
        // while it lives, so it has to fit on a page that is already there.
        const RefPtr<Texture> passing = new Texture(Bitmap(900 - i, 10 + i));
        ASSERT_EQ(textures().bytes(), before) << i;
    }
}

TEST_F(TextureCacheTest, ABadPictureIsLoggedOnceAndDrawsNothing) {
    // Byte 16 of a PNG is the highest byte of its width, so 0x7f makes the picture about two
    // billion pixels wide. The first 33 bytes are the signature and the whole header chunk; the
    // bKGD chunk put after them announces 6 bytes and has 2.
    const std::pair<std::string, std::string> kCases[] = {
        {"empty.png", ""},
        {"words.png", "this is no picture of anything at all"},
        {"huge.png", std::string(_png).replace(16, 1, "\x7f")},
        {"cut.png", _png.substr(0, 200)},
        {"cut in its background colour.png", _png.substr(0, 33) + std::string(3, '\0') + "\6bKGD.."},
        {"cut.jpg", "\xff\xd8\xff\xe0\x7f\x10"},
    };
    for (const auto& [path, bytes] : kCases) {
        _data.write(path, bytes);
        for (int use = 0; use < 2; ++use) {
            scene().attach(Sprite::fromFile(path));
            capture();
        }
        EXPECT_EQ(litPixels(), 0);
        EXPECT_THAT(_log.take(), ElementsAre(StartsWith(path)));
    }
}

}  // namespace
}  // namespace engine
