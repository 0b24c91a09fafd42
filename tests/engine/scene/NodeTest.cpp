/*
 * Checks how long nodes live, when their work runs, in which order they are drawn and how their
 * coordinates convert. Most tests of lifetime build a family whose child has an action, an update,
 * a timer and a listener waiting, move it in or out of the scene, and then read from the diary
 * what one frame brought about. The parent is a plain node and writes nothing, so the entries are
 * the child's.
 */
#include "engine/EngineTest.h"
#include "engine/action/Actions.h"
#include "engine/scene/Probe.h"

namespace engine {
namespace {

using namespace actions;
using testing::ElementsAre;

class NodeTest : public DiaryKeeper, public EngineTest {
protected:
    /// A parent whose child has one of everything that waits for the frame.
    Node* busyFamily() {
        Node* parent = make<Node>();
        Probe* child = parent->attach(probe("child"));
        child->run(call(child->noting("acts")));
        child->startUpdates();
        child->callNextFrame("timer", child->noting("is called"));
        child->listen("news", [child](Event&) { child->noting("hears")(); });
        return parent;
    }

    Diary happensInAFrame() {
        // Entries from before, such as those on entering, are dropped. The news goes out after the
        // frame, so "hears" comes last.
        happened();
        runFrames(1);
        events().send("news");
        return happened();
    }

    static Diary namesFrontToBack(Node& root) {
        Diary names;
        for (const Node* node : root.frontToBack()) names.push_back(node->name());
        return names;
    }
};

TEST_F(NodeTest, WhatNothingHoldsDiesAtTheEndOfTheFrameWhateverItHasStarted) {
    const WeakPtr<Node> family = busyFamily();
    RefPtr<Node> held = probe("held");
    // Advances the time without releasing anything, which shows that the release is a step of its
    // own.
    _runtime.advance(kFrame);
    EXPECT_TRUE(family);
    releaseDeferred();
    EXPECT_FALSE(family);
    EXPECT_THAT(happened(), ElementsAre("child dies"));
    EXPECT_THAT(happensInAFrame(), ElementsAre());
    // Dropping the last reference ends the node at once, with no frame in between.
    held = nullptr;
    EXPECT_THAT(happened(), ElementsAre("held dies"));
}

TEST_F(NodeTest, EverythingWaitsOutsideTheScene) {
    const RefPtr<Node> family = busyFamily();
    EXPECT_THAT(happensInAFrame(), ElementsAre());
    // Without cleanup the child's work is merely suspended, and all four parts of it go on after
    // the next attach.
    scene().attach(family.get())->detach(Cleanup::No);
    EXPECT_THAT(happensInAFrame(), ElementsAre());
    scene().attach(family.get());
    EXPECT_THAT(happensInAFrame(), ElementsAre("child acts", "child updates", "child is called", "child hears"));
}

TEST_F(NodeTest, CleaningUpEndsEverythingInTheChildrenToo) {
    const RefPtr<Node> family = scene().attach(busyFamily());
    family->detach();
    scene().attach(family.get());
    EXPECT_THAT(happensInAFrame(), ElementsAre());
}

TEST_F(NodeTest, ANodeRemovedInItsOwnCallbackSurvivesIt) {
    for (const char* happening : {"acts", "updates", "is called", "hears"}) {
        Node* family = scene().attach(busyFamily());
        auto* child = static_cast<Probe*>(family->childNamed("child"));
        // Lets go of what still holds the new nodes, so that the scene alone keeps the family and
        // the detach below takes away its last owner.
        releaseDeferred();
        child->when(happening, [&, alive = WeakPtr(child)] {
            family->detach();
            EXPECT_TRUE(alive);
        });
        EXPECT_THAT(happensInAFrame(), testing::Contains(std::string("child ") + happening));
        EXPECT_THAT(scene().children(), ElementsAre());
        runFrames(1);
    }
}

TEST_F(NodeTest, ANodeThatLeavesWhileEnteringWakesNoChild) {
    Probe* parent = probe("parent");
    Probe* child = parent->attach(probe("child"));
    // This runs while the parent is entering, before its child is woken; the child must not wake
    // in a tree that has already left.
    parent->when("enters", [parent] { parent->detach(Cleanup::No); });
    scene().attach(parent);
    EXPECT_FALSE(child->isAwake());
}

TEST_F(NodeTest, DrawingOrderIsGlobalZThenZThenArrival) {
    Node* root = probe("root");
    Node* raised = root->attach(probe("raised"));
    raised->attach(probe("picture"));
    Node* first = root->attach(probe("first"), 5);
    Node* replaced = root->attach(probe("replaced"), 5);
    root->attach(probe("third"), 5);
    root->attach(probe("behind"), -1);

    raised->setGlobalZOrder(1);
    // The newcomer takes over the place of the node it replaces, between "first" and "third",
    // instead of arriving last.
    replaced->replaceWith(*probe("second"));
    EXPECT_THAT(namesFrontToBack(*root),
                ElementsAre("picture", "raised", "third", "second", "first", "root", "behind"));
    // Setting the same order again counts as a new arrival, so the node moves behind its equals in
    // the list.
    first->setZOrder(5);
    EXPECT_EQ(root->children().back(), first);
}

TEST_F(NodeTest, SpacesConvertOnUnattachedNodes) {
    Node* parent = make<Node>();
    parent->setSize({500, 500});
    parent->setPosition({100, 100});
    parent->setScale(2);
    Node* child = parent->attach(make<Node>());
    // The anchor is at (10, 5), so the point (20, 5) lies 10 to its right. The turn makes that (0,
    // -10), the position (10, -10), the parent's scale (20, -20) and its position (120, 80).
    child->setSize({20, 10});
    child->setAnchor({0.5F, 0.5F});
    child->setPosition({10, 0});
    child->setRotation(90);

    // A quarter turn clockwise takes the middle of the right edge to below the centre.
    EXPECT_LT((child->toWorld({20, 5}) - Vec2{120, 80}).length(), 0.001);
    EXPECT_LT((child->toLocal({120, 80}) - Vec2{20, 5}).length(), 0.001);
}

}  // namespace
}  // namespace engine
