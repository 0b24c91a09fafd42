/*
 * Plays the host's side of the bridge between game and platform: a recording host keeps the calls
 * that the game makes, and the tests send results back through the bridge's static callbacks.
 * Purchase results come from another thread that is joined at once, and the game acts on them when
 * frames run or at the next start. Many tests therefore differ only in what happens between the
 * report and the next frame. Balances start at 50 gems, and a second restart or a second report
 * shows whether something is paid twice.
 */
#include <thread>

#include "core/GAMEUtility.h"
#include "core/GameEvents.h"
#include "layers/GAMELayerCommonPopup.h"
#include "layers/TestPopup.h"
#include "services/GAMEAddition.h"
#include "services/GAMELifeManager.h"
#include "services/shops/GAMELayerBuyGems.h"
#include "support/ServicesTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using HostBridgeTest = ServicesTest;

GAMEAddition& bridge() { return *GAMEAddition::getInstance(); }

/// The host's word that a purchase went through, without an order of the store's.
void sold(std::string productId) { GAMEAddition::buyItemOK(std::move(productId)); }

// Compares the arguments as well as the name, so a call given here without arguments matches only
// if it was recorded with none.
auto isCall(const char* method, const std::vector<HostArgument>& arguments = {}) {
    return AllOf(Field(&RecordingHost::Call::method, method), Field(&RecordingHost::Call::arguments, arguments));
}

TEST_F(HostBridgeTest, AdvertsBeginWithTheNinthLevel) {
    const auto askForAdverts = [] {
        bridge().showBanner();
        bridge().showInterstitialAd0();
        bridge().showInterstitialAd1();
        bridge().isNativeADLoaded();
        bridge().showNativeAD({{10.5F, 20}, {300, 250}});
    };
    // Eight levels are the last count without adverts; the unlock further down makes it nine.
    saves().setIntSave(SAVE_UNLOCK_LEVEL, 8);
    restartOn({.screen = {960, 1440}});
    askForAdverts();
    EXPECT_THAT(hostMethods(), IsEmpty());

    level().levelUnlock();
    askForAdverts();
    // The native advert's size comes before its position, both scaled by 1.5 on this screen and
    // cut to whole numbers: 300 by 250 at (10.5, 20) becomes 450, 375, 15 and 30, since 15.75
    // loses its fraction.
    EXPECT_THAT(_host.takeCalls(), ElementsAre(isCall("showBaner"), isCall("showGameAd0"), isCall("showGameAd1"),
                                               isCall("isNativeADLoaded"), isCall("showNativeAD", {450, 375, 15, 30})));
}

TEST_F(HostBridgeTest, AVideoIsOfferedAfterThreeFailuresInARow) {
    // The host agrees throughout, so the answers below change only with the game's own count of
    // failures, which a win sets back.
    _host.setAnswer("isCanShowVideoAd", true);
    send(EVENT_LEVEL_FAIL, 2);
    EXPECT_FALSE(bridge().isCanShowVideoAd());
    send(EVENT_LEVEL_FAIL);
    EXPECT_TRUE(bridge().isCanShowVideoAd());
    send(EVENT_LEVEL_WIN);
    EXPECT_FALSE(bridge().isCanShowVideoAd());
}

TEST_F(HostBridgeTest, AVideoResultReachesALivingOwnerOnce) {
    int results = 0;
    const auto count = [&results](const std::string&, bool) { ++results; };
    bridge().setVideoAdCompleteCallBack(scene(), count);
    // Both results arrive before a frame runs, yet the callback may count only one.
    GAMEAddition::onVideoCompleteCallBack("5moves", false);
    GAMEAddition::onVideoCompleteCallBack("5moves", false);
    runFrames(1);
    EXPECT_EQ(results, 1);

    // Nothing here holds on to this owner, and the frame before the result gives it time to go.
    // The count must then stay at 1.
    bridge().setVideoAdCompleteCallBack(*make<Node>(), count);
    runFrames(1);
    GAMEAddition::onVideoCompleteCallBack("5moves", false);
    runFrames(1);
    EXPECT_EQ(results, 1);
}

TEST_F(HostBridgeTest, TheHostHearsOfProgressOnSignInAndBeforeItExits) {
    // The saved values differ from one another, so that a swapped argument shows in the expected
    // calls. The life used below does the same for lives: 4 are left of 5.
    saves().setIntSave(SAVE_BET_LAST_FREE_TIME, 17);
    saves().setIntSave(SAVE_DISCOUNT_GEM_START_TIME, 12);
    saves().setIntSave(SAVE_LEVEL_STARS, 2);
    restartWith(SAVE_UNLOCK_LEVEL, 3);
    GAMELifeManager::getInstance()->useLife(1);
    GAMEAddition::onSignInCallBack();
    runFrames(1);
    bridge().exitGame();
    EXPECT_THAT(_host.takeCalls(),
                ElementsAre(isCall("commitLeaderBoard", {2, 3}),
                            isCall("saveDataForPush", {1'800'000'000, 4, 5, 17, 12, 3}), isCall("exit")));
}

// The purchase is kept, and its posted delivery waits for the next run's first frame, by when that run has delivered
// what it found kept.
TEST_F(HostBridgeTest, APurchaseHandedOverAfterTheGameHasEndedIsPaidOnceAtTheNextStart) {
    // Ends the game before the purchase is reported, so no running game can take it. The 80 gems
    // on top of 50 must come from the next run, and the restart after that must add nothing.
    _runtime.reset();
    std::thread(sold, std::string(PRODUCT_GEMS80)).join();
    restart();
    runFrames(1);
    EXPECT_EQ(gems(), 130);
    restart();
    EXPECT_EQ(gems(), 130);
}

/// A popup that sells moves is waiting for the store.
class PurchaseTest : public ServicesTest {
protected:
    // Leaves each test with a purchase under way and input blocked. Taking the recorded calls here
    // also empties the record, so that the tests see only the calls that follow.
    PurchaseTest() {
        GAMELayerPopup::pushLayerPopup(_shop.get());
        // The comparison comes first, so a product that the popup does not sell is refused without
        // raising the count of grants.
        _shop->purchase(PRODUCT_MOVES,
                        [this](const std::string& product) { return product == PRODUCT_MOVES && ++_grants > 0; });
        runFrames(60);
        EXPECT_FALSE(isInputOn());
        EXPECT_THAT(_host.takeCalls(), ElementsAre(isCall("buyItem", {std::string(PRODUCT_MOVES)})));
    }

    // Reports a result from another thread and gives the game 60 frames to deal with it. Whatever
    // the result, input must be back on and the scene must have as many children as there are
    // popups on the stack, with nothing left over from the wait.
    void answer(void (*native)(std::string), std::string_view product) {
        std::thread(native, std::string(product)).join();
        runFrames(60);
        EXPECT_TRUE(isInputOn());
        EXPECT_EQ(scene().children().size(), GAMELayerPopup::layerPopupStack().size());
    }

    // A weak pointer, so that the tests can see the popup go: it turns null once the popup is
    // destroyed. It is set before the constructor's body runs, which hands the popup to the stack.
    WeakPtr<TestPopup> _shop = TestPopup::create();
    int _grants = 0;
};

TEST_F(PurchaseTest, ThePopupGrantsTheFirstResultAndASecondIsPaidInGems) {
    answer(sold, PRODUCT_MOVES);
    EXPECT_EQ(gems(), 50);
    // The price is a float widened to double, and the expected value is built in the same way
    // because a plain 0.99 would differ slightly.
    EXPECT_THAT(_host.takeCalls(), ElementsAre(isCall("pay", {double{0.99F}, 25.0, 1})));
    answer(sold, PRODUCT_MOVES);
    // The popup's wait ended with the first result, so the second is worth 25 gems: 50 becomes 75.
    EXPECT_EQ(gems(), 75);
    EXPECT_EQ(_grants, 1);
}

TEST_F(PurchaseTest, APurchaseHandedOverBeforeTheGameEndsIsPaidOnceAtTheNextStart) {
    std::thread(sold, std::string(PRODUCT_GEMS80)).join();
    // No frame runs between the report and the restart, so the purchase has to survive the end of
    // this run. It must also be counted among the goods bought.
    restart();
    EXPECT_EQ(gems(), 130);
    EXPECT_EQ(GAMEDataManager::_dataGoods->getBuyMostGoods(), PRODUCT_GEMS80);
    restart();
    EXPECT_EQ(gems(), 130);
}

TEST_F(PurchaseTest, AProductThatThePopupDoesNotSellIsPaidInGems) {
    answer(sold, PRODUCT_GEMS80);
    EXPECT_EQ(gems(), 130);
    EXPECT_EQ(GAMEDataManager::_dataGoods->getBuyMostGoods(), PRODUCT_GEMS80);
}

TEST_F(PurchaseTest, AnUnknownProductIsWorthNothing) {
    // The product id consists of printf conversions, and still has to be treated as an ordinary
    // unknown name: no gems and no payment reported to the host.
    answer(sold, "%s%n");
    EXPECT_EQ(gems(), 50);
    EXPECT_THAT(hostMethods(), IsEmpty());
}

TEST_F(PurchaseTest, APopupThatHasGoneIsNeitherKeptNorCalled) {
    _shop->close();
    runFrames(60);
    // The pending purchase must not keep the closed popup alive.
    EXPECT_FALSE(_shop);
    answer(sold, PRODUCT_MOVES);
    EXPECT_EQ(_grants, 0);
    EXPECT_EQ(gems(), 75);
}

TEST_F(PurchaseTest, APopupThatIsFallingOutGrantsNothing) {
    // Without frames after the close, the popup is still on its way out when the result comes. The
    // purchase must then be paid in gems, as if the popup had gone.
    _shop->close();
    answer(sold, PRODUCT_MOVES);
    EXPECT_EQ(_grants, 0);
    EXPECT_EQ(gems(), 75);
}

TEST_F(PurchaseTest, AFailurePutsAMessageInThePopupsPlace) {
    answer(GAMEAddition::buyItemFail, PRODUCT_MOVES);
    EXPECT_FALSE(_shop);
    // Stops the test if the stack is empty, since the next line reads its last element.
    ASSERT_EQ(GAMELayerPopup::layerPopupStack().size(), 1);
    EXPECT_TRUE(dynamic_cast<GAMELayerCommonPopup*>(GAMELayerPopup::layerPopupStack().back().get()));
    EXPECT_EQ(gems(), 50);
    EXPECT_THAT(hostMethods(), IsEmpty());
}

// Joins the thread, so the report has been made on return, but runs no frames: the caller decides
// whether a frame or a restart comes next.
void reportFromHost(void (*native)(std::string), std::string_view product) {
    std::thread(native, std::string(product)).join();
}

// Declared ahead because the two types need each other: the fixture takes this one as its
// parameter, and this one holds a pointer to a method of the fixture.
struct LargePackPath;

/// Each way in which the host's word that a large gem pack was bought reaches a player with 2 of 5 lives.
class LargePackTest : public ServicesTest, public testing::WithParamInterface<LargePackPath> {
public:
    LargePackTest() { GAMELifeManager::getInstance()->useLife(3); }

    // The ways are public because the table outside the class takes their addresses.
    void throughTheGemShop() {
        buyTheFourthPack();
        storeSells();
    }

    void keptAndDeliveredAtTheNextStart() {
        reportFromHost(sold, PRODUCT_GEMS275);
        restart();
    }

    void withNoPopupWaiting() { storeSells(); }

    // The waiting popup refuses the gem pack, which must then be credited without it.
    void toAPopupThatSellsSomethingElse() {
        auto* popup = TestPopup::create();
        GAMELayerPopup::pushLayerPopup(popup);
        popup->purchase(PRODUCT_MOVES, [](const std::string& product) { return product == PRODUCT_MOVES; });
        storeSells();
    }

    void lateAfterAFailure() {
        buyTheFourthPack();
        reportFromHost(GAMEAddition::buyItemFail, PRODUCT_GEMS275);
        // This frame lets the failure be dealt with first, so that the sale comes when the shop no
        // longer waits for it.
        runFrames(1);
        storeSells();
    }

    void afterAnotherResultReachedTheShop() {
        buyTheFourthPack();
        // No frame runs before the next report, so both results are pending together. The shop's
        // wait can take only one, and both must be paid.
        reportFromHost(sold, PRODUCT_GEMS80);
        storeSells();
    }

private:
    void buyTheFourthPack() {
        auto* shop = GAMELayerBuyGems::create();
        GAMELayerPopup::pushLayerPopup(shop);
        runFrames(60);
        tap(GAMEUtility::seekNodeByName(shop, "btn_buy_4"));
    }

    void storeSells() {
        reportFromHost(sold, PRODUCT_GEMS275);
        runFrames(1);
    }
};

// One row of the table: the test's name, the way to credit the pack, and the gems that this way
// brings besides the pack's own 275.
struct LargePackPath {
    const char* name;
    void (LargePackTest::*credit)();
    int otherGems = 0;
};

// GoogleTest finds this overload by the type's namespace and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const LargePackPath& path, std::ostream* out) { *out << path.name; }

const LargePackPath kLargePackPaths[] = {
    {"ThroughTheGemShop", &LargePackTest::throughTheGemShop},
    {"KeptAndDeliveredAtTheNextStart", &LargePackTest::keptAndDeliveredAtTheNextStart},
    {"WithNoPopupWaiting", &LargePackTest::withNoPopupWaiting},
    {"ToAPopupThatSellsSomethingElse", &LargePackTest::toAPopupThatSellsSomethingElse},
    {"LateAfterAFailure", &LargePackTest::lateAfterAFailure},
    {"AfterAnotherResultReachedTheShop", &LargePackTest::afterAnotherResultReachedTheShop, 80},
};

// GoogleTest needs these names to be unique and made of letters and digits, as they become part of
// the test names.
INSTANTIATE_TEST_SUITE_P(Paths, LargePackTest, testing::ValuesIn(kLargePackPaths),
                         [](const auto& path) { return std::string(path.param.name); });

TEST_P(LargePackTest, GivesItsGemsAndTwoHoursOfFullLivesOnce) {
    // Read before the pack is credited, to be compared with the start of the unlimited lives.
    const int bought = GAMEUtility::getTimeSecondsNow();
    (this->*GetParam().credit)();
    // The second round repeats the checks after a restart, when a pack credited again would show:
    // the total must still be 325, or 405 where the 80 gems of another pack came too.
    for (int start = 0; start < 2; ++start) {
        const GAMELifeManager& lives = *GAMELifeManager::getInstance();
        EXPECT_EQ(gems(), 50 + GetParam().otherGems + 275);
        EXPECT_EQ(lives.getLifeNumStr(), "5/5");
        EXPECT_TRUE(lives._isUnlimitedLives);
        EXPECT_EQ(lives._unlimitedStartTime, bought);
        restart();
    }
    // While lives are unlimited, using one takes nothing from the count.
    GAMELifeManager::getInstance()->useLife(1);
    EXPECT_EQ(GAMELifeManager::getInstance()->_lifeNum, 5);
}

TEST_F(HostBridgeTest, ADiscountedLargePackGivesItsGemsAlone) {
    GAMELifeManager::getInstance()->useLife(3);
    reportFromHost(sold, PRODUCT_GEMS1475_DIS);
    restart();
    EXPECT_EQ(gems(), 50 + 1475);
    // Two lives of five are left after using three, and this pack neither refills them nor makes
    // them unlimited.
    EXPECT_EQ(GAMELifeManager::getInstance()->getLifeNumStr(), "2/5");
    EXPECT_FALSE(GAMELifeManager::getInstance()->_isUnlimitedLives);
}

}  // namespace
