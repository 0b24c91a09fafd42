/*
 * Checks who hears touches, keys and custom events, in which order, and how one listener can keep
 * an event from others. The handlers add short texts to one list, which heard() returns and
 * empties, so each comparison covers only what came since the last. Two nodes in the scene, one in
 * front of the other, and an actor outside it do the listening.
 */
#include "engine/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class EventDispatcherTest : public EngineTest {
protected:
    // How a listener treats a touch: `claims` is what its handlers return, and `swallows` is
    // passed on with the registration.
    struct Manners {
        bool claims = true;
        bool swallows = false;
        /// The phase of the touch that it stops.
        std::string stops;
    };

    EventHandler noting(const char* text) {
        return [this, text](Event&) { _heard.emplace_back(text); };
    }

    void listenToTouches(Actor& actor, const std::string& name, const Manners& manners,
                         InputOrder order = InputOrder::ByDrawing) {
        // Makes one handler for each phase. Name, phase and manners are captured as copies,
        // because the handlers run long after this function has returned.
        const auto handler = [=, this](const std::string& phase) {
            return [=, this](const Touch&, Event& event) {
                _heard.push_back(name + " " + phase);
                if (phase == manners.stops) event.stop();
                return manners.claims;
            };
        };
        actor.listenToTouches(
            {handler("began"), handler("moved"), handler("ended"), handler("cancelled"), manners.swallows}, order);
    }

    std::vector<std::string> heard() { return std::exchange(_heard, {}); }

    // Order 1 puts it in front of `_back`, although it is attached first.
    Node* _front = scene().attach(make<Node>(), 1);
    Node* _back = scene().attach(make<Node>());
    RefPtr<Actor> _service = make<Actor>();
    std::vector<std::string> _heard;
};

TEST_F(EventDispatcherTest, TheSwitchBlocksInputButNotCustomEvents) {
    listenToTouches(*_front, "front", {});
    _front->listenToKeys([this](KeyCode, Event&) { _heard.emplace_back("key"); });
    _front->listen("score", [this](Event& event) { _heard.push_back(std::to_string(*event.payload<int>())); });

    events().setInputEnabled(false);
    tap({});
    events().keyReleased(KeyCode::Back);
    const int points = 60;
    events().send("score", &points);
    // The tap and the key are dropped while input is off; the custom event still arrives with its
    // payload.
    EXPECT_THAT(heard(), ElementsAre("60"));
}

TEST_F(EventDispatcherTest, ListenersMayComeAndGoDuringANestedDispatch) {
    ListenerId removed{};
    _service->listen("outer", [&](Event&) {
        // Added while "outer" is being sent, so it is first heard at the next send.
        _service->listen("outer", noting("added"));
        events().send("inner");
    });
    // Takes a listener of the outer event away from within the inner one. `removed` is captured by
    // reference because its id is known only after the next line.
    _service->listen("inner", [&](Event&) { _service->stopListening(removed); });
    removed = _service->listen("outer", noting("removed"));
    _service->listen("outer", noting("kept"));

    events().send("outer");
    EXPECT_THAT(heard(), ElementsAre("kept"));
    events().send("outer");
    EXPECT_THAT(heard(), ElementsAre("kept", "added"));

    // No listener is removed by hand here; letting go of the actor has to silence them all.
    _service = nullptr;
    runFrames(1);
    events().send("outer");
    EXPECT_THAT(heard(), ElementsAre());
}

TEST_F(EventDispatcherTest, KeysGoToFixedListenersThenFrontToBackEvenWhenHidden) {
    const auto listenToKeys = [this](Actor& actor, const char* name, InputOrder order) {
        actor.listenToKeys([this, name](KeyCode, Event&) { _heard.emplace_back(name); }, order);
    };
    listenToKeys(*_back, "back", InputOrder::ByDrawing);
    listenToKeys(*_back->attach(make<Node>()), "child", InputOrder::ByDrawing);
    listenToKeys(*_front, "front", InputOrder::ByDrawing);
    listenToKeys(*_service, "service", InputOrder::First);
    _front->setVisible(false);

    events().keyReleased(KeyCode::Back);
    // InputOrder::First comes before all drawing order. A child is drawn over its parent and so
    // hears the key before it, and the hidden front node still takes part.
    EXPECT_THAT(heard(), ElementsAre("service", "front", "child", "back"));

    // This listener comes after the older one on the same node, so "front" is still heard. The
    // stop then keeps the key from the child and from the back node.
    _front->listenToKeys([](KeyCode, Event& event) { event.stop(); });
    events().keyReleased(KeyCode::Back);
    EXPECT_THAT(heard(), ElementsAre("service", "front"));
}

TEST_F(EventDispatcherTest, ClaimingSwallowingAndStoppingAreThreeThings) {
    // "a" is asked before "b". Without a claim it hears no further phase, and swallowing has no
    // effect. Claiming alone leaves the touch to both; claiming and swallowing keeps it from "b".
    // A stop at "began" ends the touch for both, and one at "moved" costs "b" just that phase. A
    // stop at "ended" gives "b" a cancel instead, so it still learns that its touch is over.
    const std::pair<Manners, std::vector<std::string>> cases[] = {
        {{.claims = false, .swallows = true}, {"a began", "b began", "b moved", "b ended"}},
        {{}, {"a began", "b began", "a moved", "b moved", "a ended", "b ended"}},
        {{.swallows = true}, {"a began", "a moved", "a ended"}},
        {{.claims = false, .stops = "began"}, {"a began"}},
        {{.stops = "moved"}, {"a began", "b began", "a moved", "a ended", "b ended"}},
        {{.stops = "ended"}, {"a began", "b began", "a moved", "b moved", "a ended", "b cancelled"}},
    };
    listenToTouches(*_front, "b", {});
    for (const auto& [manners, expected] : cases) {
        listenToTouches(*make<Actor>(), "a", manners, InputOrder::First);
        events().touchBegan({});
        events().touchMoved({1, 1});
        events().touchEnded({1, 1});
        EXPECT_EQ(heard(), expected);
        // Nothing here keeps the actor, and after this frame it must be gone, or its handlers
        // would be heard in the next case too.
        runFrames(1);
    }
}

TEST_F(EventDispatcherTest, ThereIsOneFingerAtATime) {
    listenToTouches(*_front, "front", {});
    events().touchBegan({});
    // A second touch while the first is down cancels the first and starts anew. The touchEnded
    // that follows finds no touch and is ignored.
    tap({5, 5});
    events().touchEnded({});
    EXPECT_THAT(heard(), ElementsAre("front began", "front cancelled", "front began", "front ended"));
}

}  // namespace
}  // namespace engine
