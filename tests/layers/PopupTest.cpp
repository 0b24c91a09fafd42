/*
 * Pushes, replaces, queues and closes popups and checks which one is attached, which still live
 * and whether input is on. A popup leaves the stack as soon as it closes but lives on until it has
 * fallen out, so the tests step to the frame before a change and then over it. Weak pointers show
 * when a popup dies. A long random test then mixes these steps with scene changes and checks the
 * same rules after things have settled.
 */
#include <random>

#include "layers/GAMELayerCommonPopup.h"
#include "layers/TestPopup.h"
#include "support/ServicesTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Popup = GAMELayerPopup;

class PopupTest : public ServicesTest {
protected:
    static constexpr int kShowFrames = 36;
    static constexpr int kHideFrames = 18;

    static WeakPtr<TestPopup> push() {
        auto* popup = TestPopup::create();
        Popup::pushLayerPopup(popup);
        return popup;
    }

    WeakPtr<TestPopup> pushAndSettle() {
        const auto popup = push();
        settle();
        return popup;
    }

    void settle() {
        // The limit of 600 frames turns a popup that never stops into a failed check instead of an
        // endless loop.
        for (int i = 0; i < 600 && (scenes().isChanging() || Popup::isAnyPopupMoving()); ++i) runFrames(1);
    }

    static void changeScene(float fadeSeconds) {
        // The stack does not belong to a scene, so it is emptied before the next one is shown.
        Popup::clearAllLayerPopup();
        scenes().show(make<Scene>(), fadeSeconds);
    }

    static std::vector<Node*> attached() { return {scene().children().begin(), scene().children().end()}; }
};

TEST_F(PopupTest, ThePanelDropsInFromAboveAndFallsOutBelowWithInputOff) {
    const auto popup = push();
    // The strong reference keeps the panel readable whatever becomes of the popup.
    const RefPtr<Node> panel = popup->find("bg");
    // The bottom edge starts at 960, the top of the screen, so the panel is just out of sight.
    EXPECT_FLOAT_EQ(panel->worldBounds().bottom(), 960);
    runFrames(kShowFrames - 1);
    EXPECT_FALSE(isInputOn());
    runFrames(1);
    EXPECT_TRUE(isInputOn());
    EXPECT_EQ(popup->firstShows, 1);

    pressBack();
    EXPECT_EQ(popup->closes, 1);
    EXPECT_THAT(Popup::layerPopupStack(), IsEmpty());
    runFrames(kHideFrames - 1);
    EXPECT_FALSE(isInputOn());
    EXPECT_NEAR(panel->worldBounds().top(), 0, 50);
    popup->close();
    runFrames(1);
    EXPECT_FALSE(popup) << "closing it again must not restart its fall";
    EXPECT_TRUE(isInputOn());
}

TEST_F(PopupTest, APushCoversTheTopAndACloseBringsItBack) {
    const auto first = pushAndSettle();
    const auto second = push();
    runFrames(kHideFrames - 1);
    EXPECT_THAT(attached(), ElementsAre(first.get()));
    runFrames(1);
    EXPECT_THAT(attached(), ElementsAre(second.get()));
    EXPECT_TRUE(isInputOn());

    // A popup that is not on top cannot be closed this way: it logs a line and the stack stays as
    // it was.
    first->close();
    EXPECT_THAT(_log.take(), ElementsAre("current popup layer is not the top layer!"));
    second->close();
    // The second falls out in 18 frames and the first drops in again in 36, so input returns at
    // frame 54 and not before.
    runFrames(kHideFrames + kShowFrames - 1);
    EXPECT_FALSE(isInputOn());
    runFrames(1);
    EXPECT_TRUE(isInputOn());
    EXPECT_THAT(attached(), ElementsAre(first.get()));
    EXPECT_EQ(first->firstShows, 1);
}

TEST_F(PopupTest, AReplacedPopupDiesWhenItHasFallenOut) {
    const auto old = pushAndSettle();
    // Replacing with null must leave the current popup alone.
    Popup::replaceLayerPopup(nullptr);
    EXPECT_FALSE(old->isClosing());
    Popup::replaceLayerPopup(TestPopup::create());
    runFrames(kHideFrames - 1);
    EXPECT_TRUE(old);
    runFrames(1);
    EXPECT_FALSE(old);
    EXPECT_EQ(Popup::layerPopupStack().size(), 1);
}

TEST_F(PopupTest, QueuedPopupsComeUpOneByOneFromTheLast) {
    auto* first = TestPopup::create();
    auto* last = TestPopup::create();
    Popup::addLayerPopup(first);
    Popup::addLayerPopup(last);
    // Adding puts a popup on the stack without attaching it; that waits for showTopLayerPopup.
    runFrames(1);
    EXPECT_THAT(attached(), IsEmpty());
    Popup::showTopLayerPopup();
    settle();
    EXPECT_THAT(attached(), ElementsAre(last));
    pressBack();
    settle();
    EXPECT_THAT(attached(), ElementsAre(first));
    // It came up because the one above it closed, and that does not count as a first show.
    EXPECT_EQ(first->firstShows, 0);
}

TEST_F(PopupTest, NothingBeneathAPopupHearsInput) {
    int heard = 0;
    Node* beneath = scene().attach(make<Node>(), 5);
    beneath->listenToTouches({.began = [&heard](const Touch&, Event&) { return ++heard > 0; }});
    beneath->listenToKeys([&heard](KeyCode, Event&) { ++heard; });
    beneath->listenToWheel([&heard](float, Event&) { ++heard; });
    pushAndSettle();
    tap(Vec2{5, 5});
    events().wheelTurned(1);
    // The back key comes last because it closes the popup that shields the node beneath.
    pressBack();
    EXPECT_EQ(heard, 0);
}

TEST_F(PopupTest, APopupPushedDuringAFadeWaitsForTheNewSceneAndInputStaysOff) {
    push();
    // Clears the popup while it is still dropping in, so its hold on input ends in the middle of
    // the fade.
    changeScene(1.2F);
    runFrames(5);
    const auto late = push();
    while (scenes().isChanging()) {
        EXPECT_FALSE(isInputOn());
        runFrames(1);
    }
    settle();
    EXPECT_THAT(attached(), ElementsAre(late.get()));
    EXPECT_EQ(late->firstShows, 1);
}

TEST_F(PopupTest, InAnyOrderAndAtAnyTimeOnlyTheTopEndsUpAttachedWithInputOn) {
    const Vec2 home = pushAndSettle()->find("bg")->position();
    for (unsigned seed = 0; seed < 300; ++seed) {
        changeScene(0);
        runFrames(1);
        std::mt19937 random(seed);
        std::vector<WeakPtr<TestPopup>> popups;
        const auto create = [&] {
            // About one popup in five has no panel, which covers the path without one.
            return popups
                .emplace_back(TestPopup::create(random() % 5 == 0 ? TestPopup::Panel::No : TestPopup::Panel::Yes))
                .get();
        };
        const Callback kSteps[] = {
            [&] { Popup::pushLayerPopup(create()); },
            [&] { Popup::replaceLayerPopup(create()); },
            [&] {
                Popup::addLayerPopup(create());
                Popup::showTopLayerPopup();
            },
            [&] {
                if (!Popup::layerPopupStack().empty()) Popup::layerPopupStack().back()->close();
            },
            [&] {
                // The pick may be covered, already closing or dead. A dead one gives null and is
                // skipped, and the check for an empty list avoids a remainder by zero.
                if (auto* any = popups.empty() ? nullptr : popups[random() % popups.size()].get()) any->close();
            },
            [&] {
                if (random() % 2 == 0) changeScene(random() % 2 == 0 ? 0 : 0.5F);
            },
            pressBack,
            [&] { runFrames(static_cast<int>(random() % 3)); },
            [&] { runFrames(static_cast<int>(random() % kShowFrames)); },
        };
        // Runs 2 to 21 steps: seed 45, for example, gives 2 + 45 % 20 = 7.
        for (unsigned step = 0; step < 2 + seed % 20; ++step) kSteps[random() % std::size(kSteps)]();
        runFrames(1);
        settle();

        // Names the seed in a failure. The same seed gives the same steps again, so a failing run
        // can be repeated alone.
        SCOPED_TRACE(seed);
        const Popup::Stack& stack = Popup::layerPopupStack();
        ASSERT_TRUE(isInputOn());
        ASSERT_EQ(attached(), stack.empty() ? std::vector<Node*>{} : std::vector<Node*>{stack.back()});
        // Living popups must equal those on the stack: more would mean one that was closed but
        // never freed, fewer one that died while still listed.
        ASSERT_EQ(std::ranges::count_if(popups, &WeakPtr<TestPopup>::get), std::ssize(stack));
        // Guards against a panel left somewhere along its way when its movement was cut short.
        if (const Node* panel = scene().find("bg")) {
            ASSERT_EQ(panel->position(), home);
        }
        ASSERT_TRUE(stack.empty() || stack.back()->isVisible());
    }
}

TEST_F(PopupTest, AMessageClosesUnlessItsButtonHasACallback) {
    int confirmed = 0;
    const WeakPtr message = GAMELayerCommonPopup::create("Hello", [&confirmed] { ++confirmed; });
    Popup::pushLayerPopup(message.get());
    settle();
    EXPECT_EQ(dynamic_cast<Label&>(*message->find("text")).text(), "Hello");
    tap(message->find("btn_ok"));
    EXPECT_EQ(confirmed, 1);
    // With a callback given, the button leaves closing to others, so the back key has to do it
    // here.
    EXPECT_FALSE(message->isClosing());
    pressBack();
    settle();
    EXPECT_FALSE(message);
}

}  // namespace
