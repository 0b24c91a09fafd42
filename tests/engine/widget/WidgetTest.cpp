/*
 * Drives buttons and scroll views with made-up touches and wheel turns and checks what they
 * report, where they end up and, for one test, what is drawn. The button tests record the phases
 * given to the touch handler and count the touches that reach the scene behind. The scroll tests
 * step frames between finger moves, because the speed of a throw depends on the time between them.
 */
#include "engine/EngineTest.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/ColorLayer.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"

namespace engine {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

constexpr Vec2 kInside{140, 110};
// The button covers x from 50 to 150, so this is one unit past its right edge.
constexpr Vec2 kOutside{151, 100};

class ButtonTest : public EngineTest {
protected:
    ButtonTest() {
        _button->setSize({100, 40});
        _button->setPosition({100, 100});
        _button->setTouchHandler([this](TouchPhase phase) { _phases.push_back(phase); });
        // Counts the touches that the button lets through. The comparison holds each time, so the
        // scene claims them.
        scene().listenToTouches({.began = [this](const Touch&, Event&) { return ++_touchesBehind > 0; }});
    }

    // Must stay above the button, whose initializer attaches to it.
    Node* _panel = scene().attach(make<Node>());
    Button* _button = _panel->attach(make<Button>());
    std::vector<TouchPhase> _phases;
    int _touchesBehind = 0;
};

TEST_F(ButtonTest, APressIsSwallowedAndChangesNothingButTheDrawing) {
    events().touchBegan(kInside);
    runFrames(10);
    EXPECT_EQ(_button->bounds(), (Rect{{50, 80}, {100, 40}}));
    EXPECT_EQ(_button->tint(), kWhite);
    events().touchMoved(kOutside);
    // The finger went out and came back: the place where it lifts decides between Ended and
    // Cancelled.
    events().touchEnded(kInside);
    EXPECT_THAT(_phases, ElementsAre(Began, Moved, Ended));
    EXPECT_EQ(_touchesBehind, 0);
}

TEST_F(ButtonTest, ItsChildrenDipWhilePressedAndDimWhileDisabled) {
    _button->attach(make<ColorLayer>(kWhite, _button->size()));
    const auto brightnessAtItsEdge = [this] {
        runFrames(10);
        const Bitmap frame = captureFrame();
        // Bitmap rows count from the top, so this row is at height 100. The -1 for an empty frame
        // fits none of the expected values.
        return frame.isEmpty() ? -1 : frame.at(51, frame.height - 100)[0];
    };
    events().touchBegan(kInside);
    // The pressed child shrinks away from column 51, just inside the left edge, and bares the
    // black behind it.
    EXPECT_EQ(brightnessAtItsEdge(), 0);
    events().touchMoved(kOutside);
    EXPECT_EQ(brightnessAtItsEdge(), 255);
    _button->setEnabled(false);
    EXPECT_NEAR(brightnessAtItsEdge(), 150, 50);
}

TEST_F(ButtonTest, APressIsCancelledByLeavingByInputGoingOffAndByHiding) {
    events().touchBegan(kInside);
    events().touchEnded(kOutside);

    events().touchBegan(kInside);
    events().setInputEnabled(false);
    events().setInputEnabled(true);
    events().touchEnded(kInside);

    events().touchBegan(kInside);
    _panel->setVisible(false);
    events().touchEnded(kInside);
    // Each press is cancelled once, so the lift after switching input off or hiding the panel adds
    // no further phase.
    EXPECT_THAT(_phases, ElementsAre(Began, Cancelled, Began, Cancelled, Began, Cancelled));
}

TEST_F(ButtonTest, OneThatIsDisabledHiddenOrShrunkToNothingLetsTouchesThrough) {
    _button->setEnabled(false);
    tap(kInside);
    _button->setEnabled(true);
    _panel->setVisible(false);
    tap(kInside);
    _panel->setVisible(true);
    _button->setScale(0);
    // At scale 0 the button's own position is the one point it might still claim.
    tap(_button->position());
    EXPECT_THAT(_phases, ElementsAre());
    EXPECT_EQ(_touchesBehind, 3);
}

class ScrollViewTest : public EngineTest {
protected:
    ScrollViewTest() {
        _view->setSize({640, 960});
        // Content of 5960 in a view of 960 leaves 5000 to scroll.
        _view->content().setSize({640, 5960});
    }

    float scrolled() const { return -_view->content().position().y; }

    /// Pulls the content down by 200 in a sixth of a second.
    void swipe(int framesAtRest) {
        events().touchBegan({300, 800});
        // Ten moves of 20 with a frame after each; the lift at the end adds no distance.
        for (float y = 780; y >= 600; y -= 20) {
            events().touchMoved({300, y});
            runFrames(1);
        }
        runFrames(framesAtRest);
        events().touchEnded({300, 600});
    }

    ScrollView* _view = scene().attach(make<ScrollView>());
};

TEST_F(ScrollViewTest, AFingerThatRestsBeforeItLiftsThrowsNothing) {
    swipe(12);
    runFrames(60);
    EXPECT_EQ(scrolled(), 200);
}

TEST_F(ScrollViewTest, AThrowGlidesToRestUnlessItIsCaught) {
    swipe(0);
    runFrames(240);
    const float atRest = scrolled();
    EXPECT_NEAR(atRest, 650, 50);
    runFrames(1);
    EXPECT_EQ(scrolled(), atRest);

    swipe(0);
    // The tap has to stop the glide before another frame runs, which leaves just the 200 of the
    // drag.
    tap({300, 300});
    runFrames(60);
    EXPECT_FLOAT_EQ(scrolled(), atRest + 200);
}

TEST_F(ScrollViewTest, NotchesOfTheWheelAddUpAndNoGapEverShows) {
    events().wheelTurned(-3);
    runFrames(60);
    EXPECT_EQ(scrolled(), 0);

    events().wheelTurned(1);
    runFrames(1);
    // This notch comes while the first is still gliding. It must extend the target and not start
    // from the current place, or the sum would fall short of 2 * 150.
    events().wheelTurned(1);
    runFrames(60);
    EXPECT_NEAR(scrolled(), 300, 0.01);

    _view->jumpTo(-4900);
    // The drag alone would lead from 4900 to 5100, past the end at 5000.
    swipe(0);
    runFrames(60);
    EXPECT_EQ(scrolled(), 5000);
}

}  // namespace
}  // namespace engine
