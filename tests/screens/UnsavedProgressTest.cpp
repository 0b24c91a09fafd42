#include <optional>

#include "engine/storage/SettingsStore.h"
#include "support/GameTest.h"
#include "support/StoreWriter.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kUnsavedWords = "Your progress cannot be saved at the moment.";
/// Far more than the game takes to see that the map is still.
constexpr int kAMoment = playtest::Driver::kFramesPerSecond;

class UnsavedProgressTest : public GameTest {
protected:
    /// A gem for 1000 gold: a write of the game's own.
    void buyGold() {
        tap("level_gold");
        tap("btn_buy_1");
        settle();
    }

    void waitAMoment() {
        _driver->runFrames(kAMoment);
        settle();
    }
};

TEST_F(UnsavedProgressTest, TheMessageSaysOnceARunThatProgressIsNotSavedWhenThatCannotCutIntoAFlow) {
    startOnMap();
    const int gold = state().gold;
    std::optional<StoreWriter> writer(_save.path() / engine::SettingsStore::kFileName);
    buyGold();
    waitAMoment();
    // The shop is not interrupted: it is still up, and the message waits until the map is still.
    EXPECT_THAT(state().popups, ElementsAre("GAMELayerBuyGold"));
    EXPECT_EQ(state().gold, gold + 1'000);
    tap("btn_close");
    waitAMoment();
    EXPECT_THAT(state().popups, ElementsAre("GAMELayerCommonPopup"));
    EXPECT_EQ(playtest::textOf("text"), kUnsavedWords);
    expectSound();
    tap("btn_ok");
    EXPECT_THAT(state().popups, IsEmpty());

    // Once a run.
    buyGold();
    tap("btn_close");
    waitAMoment();
    EXPECT_THAT(state().popups, IsEmpty());

    // A write that succeeds stores what was kept meanwhile.
    writer.reset();
    buyGold();
    start();
    EXPECT_EQ(state().gold, gold + 3 * 1'000);
}

}  // namespace
