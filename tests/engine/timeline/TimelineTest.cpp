/*
 * Plays the timeline of one file on the nodes of another and checks them at exact frames, then
 * does the same for skeleton movements. The fixture loads both files, joins them with runOn and
 * counts the calls of the last-frame callback; a test then picks what to play and steps the
 * frames. The tests on lifetime watch objects through weak pointers, which do not keep them alive.
 */
#include "engine/BadFileTest.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/timeline/NodeFile.h"
#include "engine/timeline/Skeleton.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr const char* kScreen = R"({"root": {"size": [100, 100], "children": [
    {"type": "sprite", "name": "star", "pin": [1, 1]}]}})";

// The root is empty because the tracks find their nodes by name in the tree that runOn is given.
// The track for absent matches nothing there and must not disturb the others.
constexpr const char* kMotion = R"({"root": {}, "timeline": {
    "length": 30, "animations": {"in": [0, 10], "idle": [20, 30]}, "tracks": [
    {"node": "absent", "property": "rotation", "keys": [[0, 1]]},
    {"node": "star", "property": "position", "keys": [[0, [0, 50]], [10, [0, -10]]]},
    {"node": "star", "property": "scale", "keys": [[4, 0, "quadIn"], [8, [1, 2]]]},
    {"node": "star", "property": "visible", "keys": [[0, false], [6, true]]},
    {"node": "star", "property": "rotation", "keys": [[20, 0], [30, 720]]},
    {"node": "star", "property": "picture", "keys": [[0, "images/effects/glow.png"], [9, "images/effects/ring.png"]]}
    ]}})";

class TimelineTest : public EngineTest {
protected:
    TimelineTest() {
        _data.write("screen.csb", kScreen);
        _data.write("motion.csb", kMotion);
        _root = scene().attach(loadNodeFile("screen.csb"));
        _star = dynamic_cast<Sprite*>(_root->find("star"));
        _timeline = loadTimeline("motion.csb");
        _timeline->runOn(*_root);
        _timeline->setLastFrameCallback([this] { ++_endings; });
    }

    // The scene owns them all.
    Node* _root;
    Sprite* _star;
    Timeline* _timeline;
    int _endings = 0;
};

TEST_F(TimelineTest, KeysShapeTheNodesOfAnotherFileFromTheFirstFrameOn) {
    _timeline->play(Playback::Once);
    // The pin puts the star at (100, 100) and the first key adds (0, 50).
    EXPECT_EQ(_star->position(), (Vec2{100, 150}));
    // The first scale key is at frame 4, and its value holds before it too.
    EXPECT_EQ(_star->scale(), (Vec2{0, 0}));
    runFrames(5);
    EXPECT_FALSE(_star->isVisible());
    runFrames(1);
    EXPECT_TRUE(_star->isVisible());
    // Frame 6 is halfway from key 4 to key 8; quadIn turns 0.5 into 0.25, which is then applied to
    // (1, 2).
    EXPECT_EQ(_star->scale(), (Vec2{0.25F, 0.5F}));
    runFrames(23);
    EXPECT_EQ(_endings, 0);
    runFrames(1);
    EXPECT_EQ(_endings, 1);
    EXPECT_EQ(_star->rotation(), 720);
    runFrames(60);
    EXPECT_EQ(_endings, 1);
}

TEST_F(TimelineTest, APinnedNodeKeepsItsAnimatedPlaceThroughLayout) {
    _timeline->play("in", Playback::Once);
    runFrames(10);
    _root->setSize({640, 960});
    _root->layOut();
    // The track moves the offset from the pin, so layout gives (640, 960) plus (0, -10).
    EXPECT_EQ(_star->position(), (Vec2{640, 950}));
}

TEST_F(TimelineTest, PicturesStillToComeOutliveAPurge) {
    const WeakPtr<Texture> ring = textures().load("images/effects/ring.png");
    _timeline->play(Playback::Once);
    runFrames(1);
    // The ring is first shown at frame 9, so the timeline has to hold it until then; the weak
    // pointer here does not.
    textures().removeUnused();
    runFrames(8);
    ASSERT_TRUE(ring);
    EXPECT_EQ(_star->texture(), ring.get());
}

TEST_F(TimelineTest, TheLastFrameIsReportedWhateverIsHiddenOrSkipped) {
    _root->setVisible(false);
    _root->setScale(0);
    _timeline->play(Playback::Once);
    // One long step jumps over the end, which must still count as reaching it once.
    _runtime.runFrame(10);
    EXPECT_EQ(_endings, 1);

    // An unknown animation reports its end as well, but on the next frame and not from inside
    // play.
    _timeline->play("absent", Playback::Once);
    EXPECT_EQ(_endings, 1);
    runFrames(1);
    EXPECT_EQ(_endings, 2);
}

TEST_F(TimelineTest, TheCallbackMayStartALoopAndClearItself) {
    _timeline->setLastFrameCallback([this, next = std::string("idle")] {
        // Clearing the callback must not destroy the lambda while it runs, because the next line
        // still reads its captured string.
        _timeline->setLastFrameCallback({});
        _timeline->play(next, Playback::Loop);
    });
    _timeline->play("in", Playback::Once);
    // After the 10 frames of in, idle loops over frames 20 to 30. Its 25 frames end at 20 + 25 %
    // 10 = 25, halfway to 720.
    runFrames(10 + 25);
    EXPECT_EQ(_star->rotation(), 360);
}

TEST_F(TimelineTest, ItOutlivesItsTargetsAndItsOwnRemovalButNotItsRoot) {
    const WeakPtr<Timeline> timeline = _timeline;
    const WeakPtr<Node> star = _star;
    _timeline->setLastFrameCallback([&] {
        // The timeline goes with the root, yet has to live until this callback returns.
        _root->detach();
        EXPECT_TRUE(timeline);
    });
    _timeline->play("in", Playback::Once);
    _star->detach();
    runFrames(1);
    EXPECT_FALSE(star);
    runFrames(9);
    EXPECT_FALSE(timeline);
}

using SkeletonTest = BadFileTest;

TEST_F(SkeletonTest, AMovementReportsItsEndAndTheNextEasesIn) {
    _data.write("archer", R"({
        "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "position": [10, 0]}],
        "movements": {
          "shoot": {"length": 6, "tracks": [{"node": "arm", "property": "rotation", "keys": [[0, 0], [6, 90]]}]},
          "rest": {"length": 4, "loop": true, "blend": 10}}})");
    _data.write("menu.csb", R"({"root": {"type": "skeleton", "source": "archer", "play": "shoot"}})");
    auto* archer = dynamic_cast<Skeleton*>(scene().attach(loadNodeFile("menu.csb")));
    ASSERT_TRUE(archer);
    std::vector<std::string> completed;
    archer->setCompletionCallback([&](std::string_view movement) {
        // The name is read after play has switched movements, so the view must outlast that call.
        archer->play("rest");
        completed.emplace_back(movement);
    });

    runFrames(6);
    // Positive rotation is clockwise: at 90 the hand, 10 to the right of the arm, hangs 10 below
    // it.
    EXPECT_FLOAT_EQ(archer->find("hand")->worldPosition().y, -10);
    runFrames(5);
    // Five of the 10 blend frames lead halfway from 90 to 0.
    EXPECT_NEAR(archer->find("arm")->rotation(), 45, 0.01);
    runFrames(20);
    EXPECT_EQ(archer->find("arm")->rotation(), 0);
    // The looping rest has passed its end several times by now without a report.
    EXPECT_THAT(completed, ElementsAre("shoot"));
}

TEST_F(SkeletonTest, ABadFileGivesASkeletonWithoutBones) {
    expectRefused(
        {
            {"{}", "bones must hold"},
            {R"({"bones": [{"name": "a", "parent": "a"}]})", "names no earlier bone"},
            {R"({"bones": [{"children": [{"type": "skeleton", "source": "bad2"}]}]})", "children is no member"},
            {R"({"bones": [{}], "movements": {"walk": {"length": -1}}})", "movements.walk.length"},
        },
        [](const std::string& path) {
            Skeleton* skeleton = Skeleton::fromFile(path);
            skeleton->play("walk");
            EXPECT_THAT(skeleton->children(), ElementsAre());
        });
}

}  // namespace
}  // namespace engine
