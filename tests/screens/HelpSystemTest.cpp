/*
 * Drives the help system with list and step files written by the tests, sends the events that
 * start and end steps, and looks at the running help, the overlay and the touches let through. The
 * list ties each help to the event that triggers it. A help's own file holds its steps in order,
 * each ended by an event and, after the first, also started by one. Many tests use show, which
 * writes a one-step help 1 and sends "go"; those that study loading or timing write the files and
 * send the events themselves.
 */
#include "board/matrix/GAMEMatrix.h"
#include "core/GameEvents.h"
#include "engine/scene/SceneController.h"
#include "layers/GAMELayerCommonPopup.h"
#include "screens/tutorial/GAMEHelpSystem.h"
#include "support/ScreenTest.h"

using namespace engine;
using namespace testing;
using playtest::centerOf;
using playtest::frontMostNamed;

namespace {

/// Help 1 starts on "go", and a step that `step` writes ends on "end".
class HelpSystemTest : public ScreenTest {
protected:
    // Finished helps are kept in the save, so the tests begin without settings; otherwise a help
    // could count as done before its trigger comes.
    HelpSystemTest() {
        _options.settings.clear();
        writeList(R"([{"id": 1, "trigEventName": "go"}])");
    }

    // The list has to be written before start(), whereas a step file may change while the game
    // runs, because it is read when the help's trigger arrives.
    void writeList(const std::string& json) { _data.write("help/helpSystem.json", json); }
    void writeSteps(const std::string& json, int id = 1) {
        _data.write("help/help" + std::to_string(id) + ".json", json);
    }
    // The members go into the object as they are, so they need their own quotes and commas but no
    // outer braces. An empty string gives an empty stepNode, which is a valid step.
    static std::string step(const std::string& members) {
        return R"([{"endEventName": "end", "stepNode": {)" + members + "}}]";
    }

    void send(std::string_view event) {
        events().send(event);
        settle();
    }

    void show(const std::string& members) {
        writeSteps(step(members));
        send("go");
    }

    static GAMEHelpSystem& help() { return *GAMEHelpSystem::getInstance(); }
    // 1 means the screen alone, 2 means that the overlay of a step lies over it.
    static std::size_t layerCount() { return scenes().runningScene()->children().size(); }
};

TEST_F(HelpSystemTest, StepsFollowTheirEventsAndAFinishedHelpStartsTheNextButNeverRunsAgain) {
    writeList(R"([{"id": 1, "trigEventName": "go"}, {"id": 2, "trigEventName": "go"},
                  {"id": 2, "trigEventName": "other"}, {"id": 32, "trigEventName": "finishedHelp1"}])");
    writeSteps(
        R"([{"endEventName": "a", "stepNode": {}}, {"startEventName": "b", "endEventName": "c", "stepNode": {}}])");
    writeSteps(step(""), 2);
    writeSteps(step(""), 32);
    start();

    // Each row is an event, the help that runs after it and whether a step is shown. The first "c"
    // changes nothing, since the second step still waits for "b". The later "c" finishes help 1,
    // whose finishedHelp1 event starts help 32 at once. The last "go" starts neither help 1, which
    // is finished, nor help 2, although help 2 names that event as well.
    const std::tuple<const char*, int, bool> story[] = {
        {"go", 1, true}, {"other", 1, true}, {"a", 1, false},   {"c", 1, false},
        {"b", 1, true},  {"c", 32, true},    {"end", 0, false}, {"go", 0, false},
    };
    for (const auto& [event, running, isShown] : story) {
        send(event);
        EXPECT_EQ(state().help, running) << event;
        EXPECT_EQ(layerCount(), isShown ? 2 : 1) << event;
    }

    // After a restart help 1 is still finished, so "go" and finishedHelp1 start nothing, while
    // help 2 can still be reached through "other".
    start();
    send("go");
    send("finishedHelp1");
    EXPECT_EQ(state().help, 0);
    send("other");
    EXPECT_EQ(state().help, 2);
}

TEST_F(HelpSystemTest, AStepLetsOnlyItsTouchAreaThroughAndTheBackKeyWaitsForTheHelpsEnd) {
    writeLevel(1, kHopeless, {{"move", "9"}});
    writeSteps(R"([{"endEventName": "updateMove", "stepNode": {"touchArea": {"equalsToHilight": false,
                        "areas": ["_matrixNode_row1col2", "_matrixNode_row0col2"]}}},
                   {"startEventName": "b", "endEventName": "helpSysTouchEnd", "stepNode": {}}])");
    startLevel(1);
    send("go");

    tap("btn_pause");
    pressBack();
    EXPECT_THAT(state().popups, IsEmpty());
    // The swap returns true because the gesture was made on the screen; that the board ignored it
    // shows in the lock staying at 0.
    ASSERT_TRUE(_driver->swap({1, 2}, {1, 3}));
    EXPECT_EQ(level().lock, 0) << "a move out of the area swaps nothing";
    playTheMove();
    EXPECT_EQ(level().moves, 8);

    // The first step has ended and the second waits for "b", so no step is shown here, yet the
    // back key is still held. Then the tap on the pause button only ends the second step, and with
    // it the help, so the next back key opens the pause popup.
    pressBack();
    send("b");
    tap("btn_pause");
    EXPECT_THAT(state().popups, IsEmpty());
    pressBack();
    EXPECT_THAT(state().popups, ElementsAre("GAMELayerPlayPause"));
}

TEST_F(HelpSystemTest, TheWheelCannotScrollTheMapDuringAStep) {
    unlockQuietly(4);
    startOnMap();
    // True if one notch of the wheel has moved level 4 on the screen after a second of frames.
    const auto scrolls = [this] {
        const Vec2 before = centerOf(*frontMostNamed("level_4"));
        events().wheelTurned(1);
        _driver->runFrames(Driver::kFramesPerSecond);
        return centerOf(*frontMostNamed("level_4")) != before;
    };
    show("");
    EXPECT_FALSE(scrolls());
    send("end");
    EXPECT_TRUE(scrolls());
}

TEST_F(HelpSystemTest, RectanglesWinOverCirclesAndNeitherIsCopiedFromTheOther) {
    const std::string rects = R"("hilightArea": ["nobody", "_matrix_", "btn_play"], )";
    const std::string circles = R"("hilightCircles": ["nobody", "btn_play"], )";
    const std::string sameRects = R"("touchArea": {"equalsToHilight": true})";
    const std::string sameCircles = R"("touchCircles": {"equalsToHilight": true})";
    // The button is wider than high, so its circle reaches above its rectangle.
    const std::tuple<std::string, bool, bool> cases[] = {
        {rects + circles + sameRects + ", " + sameCircles, true, false},
        {circles + sameCircles, true, true},
        {R"("touchCircles": {"equalsToHilight": false, "areas": ["btn_play"]})", true, true},
        {circles + sameRects, false, false},
        {rects + circles + sameCircles, false, false},
    };
    for (const auto& [members, onButton, aboveButton] : cases) {
        start();
        show(members);
        const Rect button = frontMostNamed("btn_play")->worldBounds();
        EXPECT_EQ(help().checkCanTouch(button.center()), onButton) << members;
        EXPECT_EQ(help().checkCanTouch({button.center().x, button.top() + 5}), aboveButton) << members;
    }
}

TEST_F(HelpSystemTest, TheOverlayPlacesItsElementsByPointSlotAndName) {
    writeLevel(1, kHopeless);
    startLevel(1);
    // Empties the log, so that the message expected below can only come from showing the step.
    _log.take();
    show(
        R"("role": {"positionType": "node", "position": "nobody", "deltaPos": "{1,1}",
                     "fileName": "images/archer_sad.png"},
            "textBg": {"positionType": "point", "position": "{320,480}", "deltaPos": "{5,-5}", "text": "text_full"},
            "finger": {"positionType": "node", "position": "_matrixNode_row1col23", "deltaPos": "{0,8}"})");

    // The children are checked by index, so the order in which the overlay adds its parts matters.
    // The role names a node that does not exist: it stays at the origin, its deltaPos of 1,1 is
    // dropped and one message is logged. The text lands at 320 + 5 and 480 - 5. The finger's
    // "col23" is read as column 2, so it sits 8 above slot 1,2.
    const auto& elements = scenes().runningScene()->children().back()->children();
    ASSERT_EQ(elements.size(), 5);
    EXPECT_EQ(elements[1]->position(), Vec2{});
    EXPECT_THAT(_log.take(), ElementsAre(HasSubstr("can not find the node")));
    EXPECT_EQ(elements[3]->position(), (Vec2{325, 475}));
    EXPECT_EQ(dynamic_cast<Label&>(*elements[3].get()).text(), "Full");
    EXPECT_EQ(elements[4]->position(), centerOf(Slot{1, 2}).value_or(Vec2{}) + (Vec2{0, 8}));
}

TEST_F(HelpSystemTest, AStepFileOfTheWrongShapeIsLoggedAndStartsNothing) {
    // Each file has one fault, paired with a part of the message that it must log.
    const std::pair<std::string, const char*> cases[] = {
        {"{}", "must be a list"},
        {"[]", "has no steps"},
        {"[7]", "[0] must be an object"},
        {R"([{"endEventName": "end"}])", "stepNode is missing"},
        {R"([{"endEventName": "", "stepNode": {}}])", "endEventName must name an event"},
        {R"([{"endEventName": "a", "stepNode": {}}, {"endEventName": "b", "stepNode": {}}])",
         "startEventName is missing"},
        {step(R"("hilightArea": "btn_play")"), "hilightArea must be a list"},
        {step(R"("touchArea": {"equalsToHilight": false})"), "areas must be a list"},
        {step(R"("finger": {"positionType": "point", "position": "here", "deltaPos": "{0,0}"})"), "must be a point"},
    };
    start();
    for (const auto& [json, fault] : cases) {
        // Taking the log first lets ElementsAre demand exactly one message for each file.
        _log.take();
        writeSteps(json);
        send("go");
        EXPECT_EQ(state().help, 0) << json;
        EXPECT_THAT(_log.take(), ElementsAre(AllOf(HasSubstr("help/help1.json"), HasSubstr(fault))));
    }
    // Nine failed loads have not used up the trigger, so a good file still starts on the same
    // event without a restart.
    show("");
    EXPECT_EQ(state().help, 1) << "the trigger has stayed";
}

TEST_F(HelpSystemTest, AFaultInTheListIsLoggedAndCostsOnlyItsOwnHelp) {
    // Ends the list with a healthy help 2 on the same trigger. When 2 runs, only the faulty entry
    // was dropped; the first two cases have no readable list at all, so nothing runs.
    const std::string sound = R"(, {"id": 2, "trigEventName": "go"}])";
    const std::tuple<std::string, const char*, int> cases[] = {
        {"[", "GetParseError", 0},
        {"{}", "helpSystem.json: the file must be a list", 0},
        {R"([{"id": 0, "trigEventName": "go"})" + sound, "id must be from 1 to 32", 2},
        {R"([{"id": 33, "trigEventName": "go"})" + sound, "id must be from 1 to 32", 2},
        {R"([{"id": "1", "trigEventName": "go"})" + sound, "id must be a number", 2},
        {R"([{"id": 1})" + sound, "trigEventName is missing", 2},
    };
    // With good steps in place for these ids, a help that fails to start points to the list and
    // not to its own file.
    for (const int id : {1, 2, 32}) writeSteps(step(""), id);
    for (const auto& [json, fault, running] : cases) {
        writeList(json);
        start();
        send("go");
        EXPECT_EQ(state().help, running) << json;
        EXPECT_THAT(_log.take(), Contains(HasSubstr(fault)));
    }
}

TEST_F(HelpSystemTest, AStepOutlivesItsScene) {
    writeLevel(1, kHopeless);
    startLevel(1);
    show(R"("hilightArea": ["_matrix_", "btn_item_ok"])");
    const WeakPtr<Node> cell = playtest::currentBoard()->getMatrixCellByRowColIndex({0, 0});
    EXPECT_EQ(cell->globalZOrder(), 1);

    // Playing the level again replaces the scene that held the lit cell. The step still owns the
    // cell, so the weak pointer stays valid until "end" lets go of the last reference.
    ASSERT_TRUE(_driver->playLevel(1));
    ASSERT_TRUE(cell);
    send("end");
    EXPECT_FALSE(cell);
    EXPECT_TRUE(help().isCurrHelpFinished(1));
}

TEST_F(HelpSystemTest, AStepThatEndsAtOnceBuildsNothing) {
    start();
    writeSteps(step(R"("hilightArea": ["btn_play"], "needPauseGame": true)"));
    // These go straight to the dispatcher, because the fixture's send settles after each event and
    // would let the overlay be built between the two.
    events().send("go");
    events().send("end");
    _driver->runFrames(2);
    EXPECT_EQ(layerCount(), 1);
    EXPECT_EQ(frontMostNamed("btn_play")->globalZOrder(), 0);
    EXPECT_FALSE(scenes().isPaused());
}

TEST_F(HelpSystemTest, OnlySlotsThatHoldACellAreLitAndOnlyUntilTheStepEnds) {
    writeLevel(1, kHopeless);
    startLevel(1);
    GAMEMatrix& board = *playtest::currentBoard();
    const Node* lit = board.getMatrixCellByRowColIndex({4, 4});
    board._lockCount = 1;
    board.removeCellFromMatrixCells(board.getMatrixCellByRowColIndex({0, 0}));
    // The first name is the slot emptied above, and the next three lead to no cell either, so they
    // are skipped and only 4,4 is lit. The touch area is copied from what was lit, which keeps the
    // empty slot closed to touches.
    show(R"("hilightArea": ["_matrixNode_row0col0", "_matrixNode_row9col9", "_matrixNode_", "_itemCellSelf_",
                            "_matrixNode_row4col4"], "touchArea": {"equalsToHilight": true}, "needPauseGame": true)");

    EXPECT_EQ(lit->globalZOrder(), 1);
    EXPECT_TRUE(help().checkCanTouch(lit->worldPosition()));
    EXPECT_FALSE(help().checkCanTouch(centerOf(Slot{0, 0}).value_or(Vec2{})));
    // No frame runs between the event and the check, so the cell must drop back to its old order
    // while the event is being sent.
    events().send("end");
    EXPECT_EQ(lit->globalZOrder(), 0);
}

TEST_F(HelpSystemTest, APauseWaitsForAMovingPopup) {
    writeSteps(R"([{"endEventName": "helpSysTouchEnd", "stepNode": {"needPauseGame": true}}])");
    start();
    // The popup is not settled, so it is still on its way in when "go" asks for the pause. If the
    // pause came at once, the popup would be stuck halfway.
    GAMELayerPopup::pushLayerPopup(GAMELayerCommonPopup::create("Hello"));
    send("go");
    EXPECT_TRUE(scenes().isPaused());
    EXPECT_TRUE(_driver->followHelp());
    EXPECT_FALSE(scenes().isPaused());
}

}  // namespace
