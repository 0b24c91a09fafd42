/*
 * Runs actions on nodes and checks their order, timing and end values frame by frame. Instant
 * actions write their names into a shared list of steps, so the list shows what ran and in which
 * order. Frames are either of the usual length or one long frame that must give the same end
 * result.
 */
#include "engine/EngineTest.h"
#include "engine/action/Actions.h"

namespace engine {
namespace {

using namespace actions;
using testing::ElementsAre;

class ActionTest : public EngineTest {
protected:
    // The name is added when the action runs, not when it is made.
    Action note(const char* step) {
        return call([this, step] { _steps.emplace_back(step); });
    }

    RefPtr<Node> _node = scene().attach(make<Node>());
    std::vector<std::string> _steps;
};

TEST_F(ActionTest, AnInstantActionWaitsForTheNextActionStep) {
    Node* other = scene().attach(make<Node>());
    // An action started by another one during a frame must wait for the next frame, or a chain of
    // them could keep one frame from ending.
    _node->run(call([&] { other->run(note("started by an action")); }));
    other->run(note("first"));
    EXPECT_THAT(_steps, ElementsAre());
    runFrames(1);
    EXPECT_THAT(_steps, ElementsAre("first"));
    runFrames(1);
    EXPECT_THAT(_steps, ElementsAre("first", "started by an action"));
}

TEST_F(ActionTest, NodesActInTheOrderTheyFirstGotAnAction) {
    Node* other = scene().attach(make<Node>());
    // The delay gives this node its place in the order, so its note comes first although it is
    // added last.
    other->run(delay(1));
    _node->run(note("second"));
    other->run(note("first"));
    runFrames(1);
    EXPECT_THAT(_steps, ElementsAre("first", "second"));
}

TEST_F(ActionTest, ALongFrameRunsEveryStepOnceAndEndsOnExactValues) {
    // The steps take 0.5 s in all, well within the frame of 5 s. `place` overrides the first move,
    // so the end is {32 + 64, 128 - 64}.
    _node->run(sequence(moveBy(0.1F, {0, -64}), note("a"), place({32, 128}),
                        together(moveBy(0.1F, {64, -64}), scaleBy(0.3F, 2)), note("b"), rotateBy(0.1F, 720)));
    _runtime.runFrame(5);
    EXPECT_THAT(_steps, ElementsAre("a", "b"));
    EXPECT_EQ(_node->position(), (Vec2{96, 64}));
    EXPECT_EQ(_node->scale(), (Vec2{2, 2}));
    EXPECT_EQ(_node->rotation(), 720);
    EXPECT_FALSE(_node->hasActions());
}

TEST_F(ActionTest, AFifthOfASecondIsTwelveFrames) {
    // Two delays of a tenth must not lose a frame to rounding where they meet.
    _node->run(sequence(delay(0.1F), delay(0.1F), note("done")));
    runFrames(11);
    EXPECT_THAT(_steps, ElementsAre());
    runFrames(1);
    EXPECT_THAT(_steps, ElementsAre("done"));
}

TEST_F(ActionTest, RelativeMovesThatRunTogetherAddUp) {
    // The easing overshoots while the second move is under way. Each move adds only its own
    // change, so the sum is 500 - 500 = 0.
    _node->run(moveBy(0.4F, {500, 0}, {Easing::ElasticOut, 2}));
    runFrames(5);
    _node->run(moveBy(0.4F, {-500, 30}));
    runFrames(30);
    EXPECT_NEAR(_node->position().x, 0, 0.01);
    EXPECT_NEAR(_node->position().y, 30, 0.01);
}

TEST_F(ActionTest, JumpsAndCurvesLeaveTheStraightWay) {
    _node->run(sequence(jumpTo(1, {100, 0}, 40), curveTo(1, {100, 80}, {200, 80}, {200, 0})));
    _runtime.runFrame(0.5F);
    EXPECT_EQ(_node->position(), (Vec2{50, 40}));
    // This frame ends the jump with its first half second and spends the rest on the curve.
    // Halfway along, the curve's height is three quarters of 80, which is 60.
    _runtime.runFrame(1);
    EXPECT_EQ(_node->position(), (Vec2{150, 60}));
}

TEST_F(ActionTest, TintsClampAndRepeatUntilStopped) {
    constexpr int kTag = 7;
    _node->setTint({100, 200, 255});
    _node->run(forever(sequence(tintBy(1, -127, -255, -127), note("dark"), tintTo(1, kWhite))), kTag);
    _runtime.runFrame(1);
    // Red and green would fall below 0 and are held there; blue is 255 - 127 = 128.
    EXPECT_EQ(_node->tint(), (Color{0, 0, 128}));
    // A round takes 2 s, so the notes fall at 1, 3 and 5 s, the last at the end of this frame.
    _runtime.runFrame(4);
    _node->stopAction(kTag);
    _runtime.runFrame(4);
    EXPECT_THAT(_steps, ElementsAre("dark", "dark", "dark"));
    EXPECT_FALSE(_node->isRunningAction(kTag));
}

TEST_F(ActionTest, ANodeRemovedInItsOwnCallbackSurvivesItButActsNoMore) {
    // The test gives up its own reference, so that detaching the node leaves only the engine to
    // keep it alive during the callback.
    const WeakPtr<Node> weak(std::exchange(_node, nullptr).get());
    weak->run(sequence(call([&] {
                           weak->detach();
                           EXPECT_TRUE(weak);
                       }),
                       note("too late")));
    runFrames(1);
    EXPECT_FALSE(weak);
    EXPECT_THAT(_steps, ElementsAre());
}

}  // namespace
}  // namespace engine
