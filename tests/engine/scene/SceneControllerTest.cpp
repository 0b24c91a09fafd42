/*
 * Checks how one scene gives way to the next, with and without a fade, and when input is off
 * meanwhile. Each test starts with the probe "old" settled in the scene and an empty diary, asks
 * for other scenes, and counts frames. A change begins at the end of the frame, so a fade of 0.5 s
 * ends 30 frames after the first.
 */
#include "engine/EngineTest.h"
#include "engine/scene/Probe.h"

namespace engine {
namespace {

using testing::ElementsAre;

class SceneControllerTest : public DiaryKeeper, public EngineTest {
protected:
    SceneControllerTest() {
        scene().attach(probe("old"));
        runFrames(1);
        happened();
    }

    Probe* showSceneWith(const char* name, float fadeSeconds) {
        auto* next = make<Scene>();
        // The change waits for the end of the frame, so the probe attached next is in place before
        // its scene enters.
        scenes().show(next, fadeSeconds);
        return next->attach(probe(name));
    }
};

TEST_F(SceneControllerTest, InputStopsAtOnceAndTheSceneChangesAtTheEndOfTheFrame) {
    showSceneWith("new", 0);
    EXPECT_FALSE(events().isInputEnabled());
    EXPECT_TRUE(scene().find("old"));
    // Switching input off during the change does not last: the finished change turns it on again.
    events().setInputEnabled(false);

    runFrames(1);
    EXPECT_THAT(happened(), ElementsAre("old will exit", "old exits", "new enters", "new has entered", "old dies"));
    EXPECT_TRUE(events().isInputEnabled());
}

TEST_F(SceneControllerTest, DuringAFadeNeitherSceneIsFoundAndInputStaysOff) {
    showSceneWith("new", 0.5F)->when("has entered", [] {
        EXPECT_TRUE(scene().find("new"));
        EXPECT_TRUE(events().isInputEnabled());
    });
    runFrames(1);
    EXPECT_THAT(happened(), ElementsAre("old will exit", "new enters"));

    // Has no effect while the fade runs.
    events().setInputEnabled(true);
    runFrames(29);
    EXPECT_FALSE(scene().find("old"));
    EXPECT_FALSE(scene().find("new"));
    EXPECT_FALSE(events().isInputEnabled());
    runFrames(1);
    EXPECT_THAT(happened(), ElementsAre("old exits", "new has entered", "old dies"));
}

TEST_F(SceneControllerTest, OfTheRequestsDuringAFadeTheLastFollowsIt) {
    showSceneWith("first", 0.5F);
    runFrames(10);
    showSceneWith("dropped", 0);
    showSceneWith("last", 0);
    // The fade began in frame 1, so it ends in frame 31. Input stays off there, since "last" is
    // still waiting for frame 32.
    runFrames(21);
    EXPECT_TRUE(scene().find("first"));
    EXPECT_FALSE(events().isInputEnabled());
    runFrames(1);
    EXPECT_TRUE(scene().find("last"));
    EXPECT_TRUE(events().isInputEnabled());
    EXPECT_THAT(happened(), testing::Not(testing::Contains("dropped enters")));
}

TEST_F(SceneControllerTest, ClearingInTheMiddleOfAFadeEndsBothScenes) {
    showSceneWith("new", 0.5F);
    runFrames(10);
    scenes().clear();
    runFrames(1);
    EXPECT_THAT(happened(), testing::IsSupersetOf({"old exits", "new exits", "old dies", "new dies"}));
}

}  // namespace
}  // namespace engine
