#include "data/ProductIds.h"
#include "engine/storage/SettingsStore.h"
#include "services/GAMEAddition.h"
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
    void buyGems25() {
        tap("btn_shop");
        tap("btn_buy_1");
        Driver::onHostThread([] { GAMEAddition::buyItemOK(std::string(PRODUCT_GEMS25)); });
        settle();
    }

    void waitAMoment() {
        _driver->runFrames(kAMoment);
        settle();
    }
};

TEST_F(UnsavedProgressTest, TheMessageSaysOnceARunThatProgressIsNotSavedWhenThatCannotCutIntoAFlow) {
    startOnMap();
    const int gems = state().gems;
    std::optional<StoreWriter> writer(_save.path() / engine::SettingsStore::kFileName);
    buyGems25();
    waitAMoment();
    // The purchase is not interrupted: the gem shop is still up, and the message waits until the map is still.
    EXPECT_THAT(state().popups, ElementsAre("GAMELayerBuyGems"));
    EXPECT_EQ(state().gems, gems + 25);
    tap("btn_close");
    waitAMoment();
    EXPECT_THAT(state().popups, ElementsAre("GAMELayerCommonPopup"));
    EXPECT_EQ(playtest::textOf("text"), kUnsavedWords);
    expectSound();
    tap("btn_ok");
    EXPECT_THAT(state().popups, IsEmpty());

    // Once a run.
    buyGems25();
    tap("btn_close");
    waitAMoment();
    EXPECT_THAT(state().popups, IsEmpty());

    // A write that succeeds stores what was kept meanwhile.
    writer.reset();
    buyGems25();
    start();
    EXPECT_EQ(state().gems, gems + 3 * 25);
}

}  // namespace
