/*
 * Tests the application's life from outside: which services exist before, during and after a run,
 * and how the platform's screen density and its background and foreground events change textures,
 * frames and music.
 */
#include "board/GAMEItems.h"
#include "core/GAMEResManage.h"
#include "core/GAMESoundManage.h"
#include "engine/render/TextureCache.h"
#include "layers/GAMELayerPopup.h"
#include "screens/GAMESceneManager.h"
#include "services/GAMEAddition.h"
#include "services/GAMEBetSystem.h"
#include "services/GAMEBuyDiscountSystem.h"
#include "services/GAMELifeManager.h"
#include "services/GAMERateSystem.h"
#include "support/ServicesTest.h"

namespace {

using namespace engine;
using ApplicationTest = ServicesTest;

template <class... Services>
int countOf() {
    // Adds one for each type that has an instance; the leading 0 makes an empty list count as 0.
    return (0 + ... + Services::hasInstance());
}

int livingServices() {
    return countOf<GAMESaveManage, GAMEResManage, GAMESoundManage, GAMEDataManager, GAMESceneManager, GAMEAddition,
                   GAMELifeManager, GAMEBetSystem, GAMERateSystem, GAMEBuyDiscountSystem, GAMEItems>();
}

/// Like the popups that resume the level as they die.
class NeedyPopup final : public GAMELayerPopup {
public:
    // Calls on a service while being destroyed, so the shutdown is tried with popups that still
    // need one.
    ~NeedyPopup() override { GAMELifeManager::getInstance()->useLife(1); }
};

TEST_F(ApplicationTest, ShutdownLeavesNoServiceBehindWhateverIsUnderWay) {
    GAMELayerPopup::pushLayerPopup(make<NeedyPopup>());
    GAMELayerPopup::pushLayerPopup(make<NeedyPopup>());
    runFrames(2);
    GAMEItems::createInstance();
    GAMEBetSystem::getInstance()->pushBet();
    GAMEAddition::buyItemOK(std::string(PRODUCT_GEMS25));
    // All eleven types of the list must be alive here, or the 0 after the reset would prove
    // nothing about the absent ones.
    EXPECT_EQ(livingServices(), 11);

    _runtime.reset();
    EXPECT_EQ(livingServices(), 0);

    // A new start must not carry over the popups, nor fail because the services were once
    // destroyed.
    restart();
    EXPECT_EQ(GAMELifeManager::getInstance()->_lifeNum, 3);
    EXPECT_TRUE(GAMELayerPopup::layerPopupStack().empty());
}

TEST_F(ApplicationTest, AGameThatNeverStartedCreatesNoServiceToShutDown) {
    _runtime.emplace(*_platform, _host, Folders{{}, _save.path()});
    // The application is built and destroyed without being started; neither a host call nor a log
    // line may come of it.
    std::make_unique<GAMEApplication>().reset();
    EXPECT_THAT(hostMethods(), testing::IsEmpty());
    EXPECT_THAT(_log.take(), testing::IsEmpty());
}

TEST_F(ApplicationTest, ADeletedServiceTakesItsUpdateAndPendingCallsWithIt) {
    GAMEBuyDiscountSystem::getInstance()->pushDiscountGemTip();
    GAMEBuyDiscountSystem::deleteInstance();
    passTime(7200);
    send("levelFail");
    EXPECT_TRUE(GAMELayerPopup::layerPopupStack().empty());
    // The saved flag outlives the service, so the empty popup stack is not due to the offer having
    // been forgotten.
    EXPECT_TRUE(saves().getBoolSave(SAVE_IS_DISCOUNT_GEM, false));
}

TEST_F(ApplicationTest, ACoarseScreenGetsSixteenBitTextures) {
    // The limit itself still counts as coarse: 120 gives 16 bits a pixel, 121 gives 32.
    restartOn({.dotsPerInch = 120});
    EXPECT_EQ(textures().pixelFormat(), PixelFormat::Rgba4444);
    restartOn({.dotsPerInch = 121});
    EXPECT_EQ(textures().pixelFormat(), PixelFormat::Rgba8888);
}

TEST_F(ApplicationTest, TheBackgroundStopsFramesAndMusic) {
    GAMESoundManage::getInstance()->playMusic(SOUND_MUSIC_PLAY_MAIN, true);
    // The event is only queued, so a frame has to run before its effect can be checked.
    _platform->queueInput({InputEvent::Background});
    runFrames(1);
    EXPECT_FALSE(runtime().areFramesRunning());
    EXPECT_TRUE(_platform->audio().isMusicPaused());

    // Input must still be taken in while frames are stopped, or nothing could start them again.
    _platform->queueInput({InputEvent::Foreground});
    runFrames(1);
    EXPECT_TRUE(runtime().areFramesRunning());
    EXPECT_FALSE(_platform->audio().isMusicPaused());
}

}  // namespace
