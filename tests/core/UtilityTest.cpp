/*
 * Checks the random draws, the weighted choice, the bit helpers and the effects that remove
 * themselves. The draws use the process-wide state of the `drand48` family, so each test that
 * draws sets that state first and gets the same numbers on every run.
 */
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>

#include "core/GAMEUtility.h"
#include "core/WeightedDraw.h"
#include "support/ServicesTest.h"

namespace {

using namespace engine;

TEST(RandomTest, AnIntCoversItsRangeAndAnEmptyRangeGivesItsStart) {
    srand48(1);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(GAMEUtility::RandomInt(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(GAMEUtility::RandomInt(4, 3), 4);
    EXPECT_EQ(GAMEUtility::RandomInt(4, -9), 4);
    // This range has 2^32 values, more than an int can count.
    EXPECT_LT(GAMEUtility::RandomInt(INT_MIN, INT_MAX), 0);
}

TEST(RandomTest, AFloatRunsFromItsSecondBoundTowardsItsFirst) {
    srand48(7);
    const double fraction = drand48();
    // Seeding again makes the function use the very draw that was just read. A fraction of 0.25
    // would give 17.5.
    srand48(7);
    EXPECT_NEAR(GAMEUtility::RandomFloat(10, 20), 20 - 10 * fraction, 1e-4);
}

/// Puts `lrand48` where its next draw is the largest it gives.
void drawTheLargestNext() {
    // The generator's step is state * multiplier + increment, modulo 2^48, and `lrand48` returns
    // the top 31 bits of the new state.
    constexpr std::uint64_t kMultiplier = 0x5DEECE66D;
    constexpr std::uint64_t kIncrement = 0xB;
    constexpr std::uint64_t kMask = (std::uint64_t{1} << 48) - 1;
    // Newton's steps double the bits of the inverse that are right, from the three that an odd number starts with.
    std::uint64_t inverse = kMultiplier;
    // The right bits go 3, 6, 12, 24, 48, 96, so five steps fill the 64 bits of the type.
    for (int step = 0; step < 5; ++step) inverse *= 2 - kMultiplier * inverse;
    // Solves the step backwards for the state whose successor is all ones.
    const std::uint64_t state = ((kMask - kIncrement) * inverse) & kMask;
    // `seed48` expects the lowest 16 bits first.
    std::array<unsigned short, 3> words{static_cast<unsigned short>(state), static_cast<unsigned short>(state >> 16),
                                        static_cast<unsigned short>(state >> 32)};
    seed48(words.data());
}

TEST(RandomTest, AFloatNeverReachesItsFirstBound) {
    drawTheLargestNext();
    ASSERT_EQ(lrand48(), 0x7fff'ffff);
    const std::pair<float, float> kRanges[] = {{0, 30}, {10, 20}, {20, 10}, {-1, 1e6F}};
    for (const auto& [a, b] : kRanges) {
        // The draw before moved the state on, so it has to be set again for each range.
        drawTheLargestNext();
        const float value = GAMEUtility::RandomFloat(a, b);
        EXPECT_NE(value, a) << a << " to " << b;
        EXPECT_NEAR(value, a, std::abs(b - a) * 1e-6F) << a << " to " << b;
    }
    EXPECT_EQ(GAMEUtility::RandomFloat(3, 3), 3);
}

TEST(RandomTest, TheLastRatioTakesWhatTheOthersLeave) {
    // A fraction equal to a running sum belongs to the next ratio, so 0.5 gives index 1, and a
    // leading ratio of 0 is not chosen even by 0. With 0.6 and 0.6 the sum passes 1 at index 1. An
    // empty list gives 0.
    const struct {
        std::vector<float> ratios;
        float fraction;
        std::size_t index;
    } kCases[] = {
        {{0.5F, 0.3F}, 0.49F, 0}, {{0.5F, 0.3F}, 0.5F, 1}, {{0.5F, 0.3F}, 0.9F, 1},
        {{0, 0.5F, 0.5F}, 0, 1},  {{0.6F, 0.6F, 0}, 1, 1}, {{}, 0.5F, 0},
    };
    for (const auto& [ratios, fraction, index] : kCases) EXPECT_EQ(weightedIndex(ratios, fraction), index) << fraction;
}

TEST(BitTest, EachBitIsSetAndClearedAlone) {
    for (unsigned bit = 0; bit < 32; ++bit) {
        int value = 0;
        GAMEUtility::setBit(value, bit, true);
        // Bit 31 is the sign bit; it must read as 1 too, not as the -1 of a signed shift.
        EXPECT_EQ(GAMEUtility::getBit(value, bit), 1);
        int others = -1;
        GAMEUtility::setBit(others, bit, false);
        EXPECT_EQ(others, ~value);
    }
}

using EffectTest = ServicesTest;

TEST_F(EffectTest, OnePlayedOnceRemovesItselfAndALoopingOneStays) {
    // A weak pointer does not keep the effect alive, so it shows when the scene lets go of it.
    const WeakPtr<Node> once = scene().attach(GAMEUtility::runCommonActionTimeLine(UI_SCREEN_WAIT, Playback::Once));
    const WeakPtr<Node> loop = scene().attach(GAMEUtility::runCommonActionTimeLine(UI_SCREEN_WAIT, Playback::Loop));
    runFrames(2);
    EXPECT_TRUE(once);
    runFrames(600);
    EXPECT_FALSE(once);
    EXPECT_TRUE(loop);
}

}  // namespace
