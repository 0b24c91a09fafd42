/*
 * Checks what the renderer puts on the frame and how many draw calls it takes. The tests show
 * small painted pictures, plain layers or sprites, capture a frame, and read back single pixels,
 * colour counts or the renderer's statistics. Order, blending, shared calls, shaders, scaling and
 * sliced or cut pictures are each tried this way.
 */
#include "engine/DrawingTest.h"
#include "engine/widget/LoadingBar.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using RendererTest = DrawingTest;

ShaderProgram* blueProgram() {
    return make<ShaderProgram>("blue.fsh", "void main() { gl_FragColor = vec4(0.0, 0.0, 1.0, 1.0); }");
}

TEST_F(RendererTest, LaterQuadsCoverEarlierOnesUnlessTheirGlobalZIsLower) {
    Node* raised = show(make<Node>());
    raised->setGlobalZOrder(1);
    raised->attach(make<ColorLayer>(Color{0, 0, 255}, Size{10, 10}));
    show(paint({"R"}), {{}, {30, 10}});
    show(paint({"G"}), {{}, {20, 10}});
    capture();
    // Blue was added first but covers the others, because the global order set on its parent also
    // holds for the attached layer. Green covers red because it was added later.
    EXPECT_THAT((std::array{pixelAt(5, 5), pixelAt(15, 5), pixelAt(25, 5)}),
                ElementsAre(kBluePixel, kGreenPixel, kRedPixel));
}

TEST_F(RendererTest, TintsFadesAndAddsOnAFrameThatStaysOpaque) {
    show(paint({"B"}), {{}, {20, 10}});
    Sprite* faded = show(paint({"W"}), {{}, {10, 10}});
    faded->setTint({255, 0, 0});
    faded->setOpacity(51);
    show(paint({"G"}), {{10, 0}, {10, 10}})->setBlendMode(BlendMode::Add);
    capture();
    // An opacity of 51 is a fifth of 255. White tinted red is thus laid over blue as 0.2 * 255 =
    // 51 red and 0.8 * 255 = 204 blue.
    EXPECT_EQ(pixelAt(5, 5), (Pixel{51, 0, 204, 255}));
    EXPECT_EQ(pixelAt(15, 5), (Pixel{0, 255, 255, 255}));
    // Neither the three pictures nor the change of blend mode costs a further call.
    EXPECT_EQ(renderer().stats().drawCalls, 1);
}

TEST_F(RendererTest, QuadsShareACallOnlyWhereThatLeavesThePictureAsItIs) {
    Texture* red = paint({"R"});
    ShaderProgram* blue = blueProgram();
    for (int i = 0; i < 100; ++i) {
        show(red, {{static_cast<float>(i) * 10, 0}, {10, 10}})->setProgram(i % 2 == 0 ? nullptr : blue);
    }
    capture();
    // At 10 units each, 64 of the 100 quads lie within the 640 units of the view; the others are
    // not drawn.
    EXPECT_EQ(renderer().stats().quads, 64);
    // The programs alternate from quad to quad, but as no two quads overlap, they can be gathered
    // into one call for each program.
    EXPECT_EQ(renderer().stats().drawCalls, 2);

    // This quad covers the left half of the blue one at x = 10. It has to be drawn after that one,
    // so it cannot join the earlier call of its own program.
    show(red, {{10, 0}, {5, 10}});
    capture();
    EXPECT_EQ(renderer().stats().drawCalls, 3);
    EXPECT_EQ(pixelAt(12, 5), kRedPixel);
    EXPECT_EQ(pixelAt(17, 5), kBluePixel);
}

TEST_F(RendererTest, AShaderThatDoesNotCompileIsLoggedOnceAndReplaced) {
    show(paint({"R"}), {{}, {10, 10}})->setProgram(make<ShaderProgram>("bad.fsh", "nonsense"));
    capture();
    // The second frame meets the same bad program and must not log it again.
    capture();
    EXPECT_EQ(pixelAt(5, 5), kRedPixel);
    EXPECT_THAT(_log.take(), ElementsAre(HasSubstr("bad.fsh")));
}

TEST_F(RendererTest, ScaledTilesJoinWithoutSeamsOrTheirNeighboursOnThePage) {
    const std::array pictures{paint({"RR", "RR"}), paint({"GG", "GG"}), paint({"BB", "BB"})};
    Node* board = show(make<Node>(), {-10.3F, -10.5F});
    // A tile of 64 units becomes 64 * 504 / 640 = 50.4 pixels wide, so tile edges fall between
    // pixels.
    board->setScale(504.0F / 640);
    for (int i = 0; i < 14 * 20; ++i) {
        const int row = i / 14;
        const Vec2 corner = Vec2{static_cast<float>(i % 14), static_cast<float>(row)} * 64;
        board->attach(show(pictures[1], {corner, {64, 64}}));
    }
    capture();
    // The board measures 705.6 x 1008 pixels and covers the whole frame. A single pixel mixed with
    // the background, or with the red or blue picture, would lower the count.
    EXPECT_EQ(countOf(kGreenPixel), 640 * 960);
}

TEST_F(RendererTest, APictureAtScaleOneIsCrispBetweenPixelsAndMayBeFlipped) {
    show(Sprite::fromTexture(paint({"RG", "BW"})), {10.5F, 20.3F})->setFlippedX(true);
    capture();
    // The picture lands on whole pixels, 11 to 12 across and 20 to 21 up, so no colours mix. The
    // flip swaps the columns: the upper row RG reads green, red.
    EXPECT_THAT((std::array{pixelAt(11, 21), pixelAt(12, 21), pixelAt(11, 20), pixelAt(12, 20)}),
                ElementsAre(kGreenPixel, kRedPixel, kWhitePixel, kBluePixel));
}

TEST_F(RendererTest, AFinePatternDrawnSmallEvensOut) {
    for (float x = 0; x < 640; x += 2) show(make<ColorLayer>(kWhite, Size{1, 960}), {x, 0});
    saveFrameAs("stripes.png");
    show(make<ColorLayer>(black(255), Size{640, 960}));
    Texture* stripes = textures().load("stripes.png");
    stripes->useMipmaps();
    show(Sprite::fromTexture(stripes))->setScale(0.19F);
    capture();
    // Every other column is white, so the average lies near 128. The sprite is 640 * 0.19 = 121.6
    // pixels wide, and the columns checked stay inside its edges.
    for (int x = 1; x < 120; ++x) ASSERT_NEAR(pixelAt(x, 50)[0], 128, 2) << x;
}

TEST_F(RendererTest, SlicedBordersKeepTheirSize) {
    show(paint({"RRGGGBB", "RRGGGBB"}), {{}, {100, 2}})->setSlices({.left = 3, .right = 3});
    capture();
    EXPECT_EQ(countOf(kRedPixel), 4);
    // The borders keep RRG and GBB at their own size, and the middle G stretches over the other 94
    // columns. That makes 1 + 94 + 1 = 96 green columns in two rows, or 192 pixels.
    EXPECT_EQ(countOf(kGreenPixel), 192);
    EXPECT_EQ(pixelAt(98, 0), kBluePixel);
}

TEST_F(RendererTest, ALoadingBarCutsItsPictureOff) {
    LoadingBar* bar = show(make<LoadingBar>());
    bar->setPicture(paint({"RRGB"}));
    bar->setPercent(75);
    capture();
    // 75 percent of four pixels leaves R, R and G; the picture is cut, not squeezed.
    EXPECT_EQ(pixelAt(2, 0), kGreenPixel);
    EXPECT_EQ(litPixels(), 3);
}

}  // namespace
}  // namespace engine
