/*
 * Plays the prize wheel on three levels: the mapping from a chance to a sector, the motion of a
 * lone wheel, and whole games driven by taps. The game tests choose the outcome beforehand by
 * seeding the shared random generator, then compare gold, gems, lives and boosters before and
 * after the spin. Settings and clock go into `_options` before a start, because `start` hands the
 * settings over once and clears them. A further start in the same test is the next run on the same
 * saved data, which shows what a spin leaves behind.
 */
#include <set>

#include "engine/base/Twister.h"
#include "services/GAMEBetSystem.h"
#include "services/wheel/GAMEZhuanPan.h"
#include "support/ScreenTest.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::MatchesRegex;

class WheelTest : public ScreenTest {
protected:
    // Tries the seeds 1, 2, 3 and so on until the first fraction drawn falls in the sector. That
    // trial uses up the number, so the seed is set again at the end and the spin must be the next
    // to draw. A sector outside 0 to 11 would keep the loop running for ever.
    static void rigFor(int sector) {
        std::uint32_t seed = 0;
        do {
            engine::seedTwister(++seed);
        } while (GAMEZhuanPan::getIndexByChance(engine::twisterFraction()) != sector);
        engine::seedTwister(seed);
    }

    /// The wheel's picture has sector 0 under the arrow from 270 to 300 degrees.
    static int sectorUnderArrow(const engine::Node& wheel) {
        // A rotation of 2000 degrees gives 2090, which leaves 290 after whole turns, and so sector
        // 9. The rotation must not be negative, since the remainder would be negative too.
        return static_cast<int>(wheel.rotation() + 90) % 360 / 30;
    }
};

TEST_F(WheelTest, ChancesAreLaidEndToEnd) {
    // The shares are unequal: sector 0 still holds 0.05 but has ended by 0.06, whereas twelve
    // equal shares would end it at about 0.083.
    const std::pair<float, int> kCases[] = {{0, 0}, {0.05F, 0}, {0.06F, 1}, {0.395F, 4}, {0.89F, 10}, {0.99999F, 11}};
    for (const auto& [chance, sector] : kCases) EXPECT_EQ(GAMEZhuanPan::getIndexByChance(chance), sector) << chance;
}

TEST_F(WheelTest, EverySpinReachesItsStopWithoutTurningBack) {
    start();
    const engine::RefPtr wheel = GAMEZhuanPan::create();
    const auto framesTo = [&wheel](GAMEZhuanPan::Stop stop) {
        int frames = 0;
        // No elapsed time is passed, so the limits below count updates, not seconds. The first
        // rotation is read after `spinTo`, so whatever that call does to the angle is not taken
        // for turning back. The -1 for a wheel that stalls or turns back fails the lower limit of
        // 150.
        for (wheel->spinTo(stop); wheel->isRunning(); ++frames) {
            const float before = wheel->rotation();
            wheel->update(0);
            if (wheel->rotation() <= before) return -1;
        }
        return frames;
    };
    for (int rounds = 7; rounds <= 10; ++rounds) {
        for (int sector = 0; sector < 12; ++sector) {
            // Eighths of a degree are exact in a float, and 0 to 240 of them cover the sector's 30
            // degrees with both edges.
            for (int eighths = 0; eighths <= 30 * 8; ++eighths) {
                ASSERT_THAT(framesTo({rounds, sector, static_cast<float>(eighths) / 8}), AllOf(Ge(150), Le(265)))
                    << rounds << " rounds, sector " << sector << ", " << eighths << "/8 degrees";
            }
            _log.take();
        }
    }
}

TEST_F(WheelTest, ItStopsOnThePrizeThatItGrants) {
    // Indexed by sector. A booster of -1 means none, and the empty entry for sector 0 stands for
    // the free spin, which the last check of the loop looks for.
    const struct {
        int gold = 0;
        int booster = -1;
        int lives = 0;
    } kPrizes[] = {{}, {50}, {0, 1}, {100}, {0, 3}, {200}, {0, 0}, {300}, {0, -1, 1}, {500}, {0, 2}, {1'000}};
    unlockQuietly(8);
    _options.settings[SAVE_LIFE_NUM] = 1;
    startOnMap();
    tap("btn_zhuanpan");
    // The free spin comes last, so that every spin is paid for.
    for (int sector = 11; sector >= 0; --sector) {
        SCOPED_TRACE(sector);
        auto expected = state();
        expected.gold += kPrizes[sector].gold;
        expected.lives += kPrizes[sector].lives;
        if (kPrizes[sector].booster >= 0) ++expected.boosters[kPrizes[sector].booster];

        rigFor(sector);
        hammer("btn_spin_gem");
        EXPECT_EQ(sectorUnderArrow(*playtest::frontMostNamed("zhuanpan")), sector);
        // Back must leave the prize open, or `hammer` would not find the button. Its eight taps on
        // that button must still grant the prize once.
        pressBack();
        hammer("btn_ok");
        EXPECT_EQ(std::tuple(state().gold, state().gems, state().lives, state().boosters),
                  std::tuple(expected.gold, expected.gems - 1, expected.lives, expected.boosters));
        EXPECT_EQ(isShown("btn_spin_free"), sector == 0);
    }
}

TEST_F(WheelTest, AGameThatEndsWhileTheWheelTurnsGetsThePrizeAtTheNextStart) {
    unlockQuietly(8);
    startOnMap();
    tap("btn_zhuanpan");
    rigFor(9);
    // The driver is tapped directly, because the `tap` helper would wait until the wheel has come
    // to rest.
    ASSERT_TRUE(_driver->tap("btn_spin_gem"));
    _driver->runFrames(Driver::kFramesPerSecond);
    EXPECT_EQ(state().gold, kFirstGold);

    // The first run must hand out the 500 gold of sector 9, and the second shows that it is not
    // handed out again.
    for (int run = 0; run < 2; ++run) {
        start();
        EXPECT_EQ(std::pair(state().gold, state().gems), std::pair(kFirstGold + 500, kFirstGems - 1)) << run;
    }
    EXPECT_FALSE(GAMEBetSystem::getInstance()->checkCanPushBet());
}

TEST_F(WheelTest, AFreeSpinWonOutlastsTheRunWhateverTheClockSays) {
    unlockQuietly(8);
    const auto firstClock = _options.device.clock;
    for (const int laterBy : {60, -5, -86'400}) {
        SCOPED_TRACE(laterBy);
        _options.device.clock = firstClock;
        _options.settings[SAVE_GEMS_NUM] = kFirstGems;
        startOnMap();
        tap("btn_zhuanpan");
        rigFor(0);
        hammer("btn_spin_gem");
        // The clock moves between the two runs: a minute on, five seconds back or a whole day
        // back.
        _options.device.clock += laterBy;
        start();
        EXPECT_TRUE(GAMEBetSystem::getInstance()->checkCanPushBet());
        tap("btn_play");
        EXPECT_EQ(state().popups, Names{"GAMELayerZhuanPan"});
        hammer("btn_spin_free");
        EXPECT_EQ(state().gems, kFirstGems - 1);
        start();
        EXPECT_FALSE(GAMEBetSystem::getInstance()->checkCanPushBet());
    }
}

TEST_F(WheelTest, TheFreeSpinCannotBeLeftAndTheNextNeedsAGem) {
    // No time of a last free spin is set here, unlike in `unlockQuietly`, so the wheel opens by
    // itself on the map.
    _options.settings.insert({{SAVE_UNLOCK_LEVEL, 8}, {SAVE_GEMS_NUM, 0}});
    startOnMap();
    EXPECT_EQ(text("time_text"), "Free");
    rigFor(1);
    ASSERT_TRUE(_driver->tap("btn_spin_free"));
    _driver->pressBack();
    tap("btn_close");
    tap("btn_ok");
    EXPECT_EQ(state().popups, Names{"GAMELayerZhuanPan"});
    // The countdown starts near four hours, and the last digit is left open because the spin
    // itself takes some seconds.
    EXPECT_THAT(text("time_text"), MatchesRegex("3:59:5[0-9]"));

    tap("btn_spin_gem");
    EXPECT_THAT(state().popups, ElementsAre("GAMELayerZhuanPan", "GAMELayerBuyGems"));
    pressBack();
    EXPECT_EQ(_driver->platform().audio().music(), "sound/android/music_yaojiang.ogg");
    pressBack();
    EXPECT_THAT(state().popups, IsEmpty());
    EXPECT_EQ(_driver->platform().audio().music(), "sound/android/music_select_main.ogg");
}

TEST_F(WheelTest, AFreeSpinIsCalledSoInTheWordsOfTheLanguage) {
    std::set<std::string> words;
    for (const auto language :
         {engine::Language::Chinese, engine::Language::Russian, engine::Language::Spanish, engine::Language::Portuguese,
          engine::Language::German, engine::Language::French, engine::Language::Japanese, engine::Language::Korean}) {
        _options.device.language = language;
        _options.settings[SAVE_UNLOCK_LEVEL] = 8;
        startOnMap();
        words.insert(text("time_text"));
    }
    // Eight different words for eight languages mean that no two share one, as they would if they
    // fell back to a common text.
    EXPECT_EQ(words.size(), 8);
    EXPECT_FALSE(words.contains("Free"));
    EXPECT_FALSE(words.contains(""));
}

}  // namespace
