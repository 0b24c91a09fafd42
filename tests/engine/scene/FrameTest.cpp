/*
 * Checks in which order a frame does its work and when delayed calls fire. The fixture puts two
 * probes in the running scene; a test starts work on them, runs some frames and compares what the
 * shared diary gained. Counts rest on sixty frames to a second, so 0.2 s is 12 frames. The last
 * test runs the real loop against the clock.
 */
#include <chrono>
#include <thread>

#include "engine/EngineTest.h"
#include "engine/action/Actions.h"
#include "engine/scene/GameThread.h"
#include "engine/scene/Probe.h"

namespace engine {
namespace {

using namespace actions;
using testing::ElementsAre;

class FrameTest : public DiaryKeeper, public EngineTest {
protected:
    // The probes below are attached before this body runs, so what they wrote on entering is
    // thrown away here.
    FrameTest() { happened(); }

    void listenToBackKey() {
        _a->listenToKeys([this](KeyCode, Event&) { _a->noting("hears a key")(); });
        _platform.queueInput({InputEvent::BackReleased});
    }

    Probe* _a = scene().attach(probe("a"));
    Probe* _b = scene().attach(probe("b"));
};

TEST_F(FrameTest, TheStepsOfAFrameComeInOrder) {
    probe("orphan");
    _a->callNextFrame("timer", _a->noting("is called"));
    // b starts first and so updates first, although a was attached first.
    _b->startUpdates();
    _a->startUpdates();
    _a->run(call(_a->noting("acts")));
    listenToBackKey();
    // Joined before the frame runs, so the post is surely waiting when it begins.
    std::thread(postToGameThread, [this] {
        _a->noting("gets post")();
        scenes().show(make<Scene>());
    }).join();

    runFrames(1);
    EXPECT_THAT(happened(),
                ElementsAre("a hears a key", "a acts", "b updates", "a updates", "a is called", "a gets post",
                            "a will exit", "b will exit", "a exits", "b exits", "orphan dies", "a dies", "b dies"));
}

TEST_F(FrameTest, OneShotCallsAreKeyedPerTargetAndFreeOnceFired) {
    _a->callLater("key", 0.2F, _a->noting("is replaced"));
    // Replaces the call above and, when it fires in frame 12, asks again under the same key, which
    // must be free by then.
    _a->callLater("key", 0.2F, [this] { _a->callNextFrame("key", _a->noting("is called again")); });
    _b->callLater("key", 0.2F, _b->noting("is called"));
    _b->callLater("other", 0.1F, _b->noting("is cancelled"));
    _b->cancelCall("other");

    runFrames(11);
    EXPECT_THAT(happened(), ElementsAre());
    runFrames(1);
    EXPECT_THAT(happened(), ElementsAre("b is called"));
    runFrames(1);
    EXPECT_THAT(happened(), ElementsAre("a is called again"));
}

TEST_F(FrameTest, ACallWithoutDelayNeverComesInTheFrameThatAskedForIt) {
    // Actions come before calls within a frame, so this call could otherwise still fire in the
    // same one.
    _a->run(call([this] { _a->callNextFrame("key", _a->noting("is called")); }));
    runFrames(1);
    EXPECT_THAT(happened(), ElementsAre());
    runFrames(1);
    EXPECT_THAT(happened(), ElementsAre("a is called"));
}

TEST_F(FrameTest, ARepeatingCallKeepsItsBeatUntilItCancelsItself) {
    int beats = 0;
    _a->callEvery("beat", 0.5F, [&] {
        if (++beats == 3) _a->cancelCall("beat");
    });
    runFrames(60);
    EXPECT_EQ(beats, 2);
    // These 120 frames have room for four more beats of 30, but the third cancels the rest.
    runFrames(120);
    EXPECT_EQ(beats, 3);
}

TEST_F(FrameTest, APauseStopsTimeButNotInput) {
    _a->run(call(_a->noting("acts")));
    _a->startUpdates();
    _a->callNextFrame("timer", _a->noting("is called"));
    listenToBackKey();

    scenes().pause();
    runFrames(5);
    EXPECT_THAT(happened(), ElementsAre("a hears a key"));
    scenes().resume();
    runFrames(1);
    EXPECT_THAT(happened(), ElementsAre("a acts", "a updates", "a is called"));
}

TEST_F(FrameTest, TimeSpentInTheBackgroundIsDropped) {
    _a->callLater("timer", 0.2F, _a->noting("is called"));
    _runtime.stopFrames();
    // Had this step counted, the call would be due at once; it still needs 12 whole frames.
    _runtime.runFrame(60);
    _runtime.startFrames();
    runFrames(11);
    EXPECT_THAT(happened(), ElementsAre());
    runFrames(1);
    EXPECT_THAT(happened(), ElementsAre("a is called"));
}

TEST_F(FrameTest, TheLoopRunsAtMostSixtyFramesASecondAndDoesNotMakeUpForAStall) {
    using namespace std::chrono_literals;
    std::vector<float> frames;
    auto afterStall = std::chrono::steady_clock::now();
    _a->run(everyFrame([&](float seconds) {
        frames.push_back(seconds);
        if (frames.size() == 2) {
            std::this_thread::sleep_for(400ms);
            afterStall = std::chrono::steady_clock::now();
        }
        if (frames.size() == 14) _runtime.quit();
    }));
    _runtime.runLoop();
    EXPECT_LT(frames.at(2), 0.3F);
    // Frames 3 to 14 take at least 12 sixtieths of a second, 200 ms, less one for rounding.
    EXPECT_GE(std::chrono::steady_clock::now() - afterStall, 199ms);
}

}  // namespace
}  // namespace engine
