#pragma once

#include "playtest/driver/Driver.h"
#include "playtest/modes/monkey/Dice.h"
#include "playtest/modes/monkey/ErraticHost.h"

namespace playtest {

/// Abuses the game from its start-up to its exit. It acts at any frame, but mostly on what is there to be acted on, so
/// that it gets as far as a player does.
class Monkey final {
public:
    Monkey(const Driver::Options& options, Dice& dice);

    /// A level that is refused is no fault.
    void openLevel(int number) { std::ignore = _driver.playLevel(number); }
    /// Does one thing, and lets a few frames pass, or none.
    void step();
    /// Gives the answers that the host owes, lets the game settle, and returns what is wrong with it.
    std::vector<std::string> inspect();
    /// The game has asked to exit, or the monkey has closed it.
    bool isOver() const { return _hasClosedGame || _host.isAskedToExit(); }

private:
    struct Act;

    // The finger
    void tapButton();
    void tapLevel();
    void tapAnywhere();
    void dragAnywhere();
    void makeMove();
    void touchBoard();
    void followTutorial();
    void tapOneOf(const std::vector<engine::Vec2>& points);
    void dragBetween(Slot from, Slot to);
    void gesture(engine::Vec2 from, engine::Vec2 to);
    void dawdle();
    engine::Vec2 anyPoint();

    // The device and the host
    void pressBack();
    void turnWheel();
    void jumpClock();
    void visitBackground();
    void closeGame() { _hasClosedGame = true; }
    void answerHost() { _host.answer(); }
    void reportUnasked() { _host.reportUnasked(); }
    void changeHostsMind() { _host.changeMind(); }

    void jumpToLevel();
    bool comeToRest();

    Dice& _dice;
    Driver _driver;
    ErraticHost _host;
    bool _hasClosedGame = false;
};

}  // namespace playtest
