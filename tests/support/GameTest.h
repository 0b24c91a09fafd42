#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "playtest/driver/Driver.h"
#include "playtest/driver/OnScreen.h"
#include "playtest/driver/Soundness.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

/// The whole game, played as a player would. Files written to `_data` hide the built ones, and `_options` may be
/// changed until `start`. Every tutorial counts as finished.
class GameTest : public testing::Test {
protected:
    using Driver = playtest::Driver;

    /// Starts the game, and waits for the main menu. A second start is the next run, with the same saved data.
    void start() {
        _driver.emplace(_options);
        _options.settings.clear();
        settle();
    }

    void startOnMap() {
        start();
        tap("btn_play");
    }

    void startLevel(int number) {
        start();
        ASSERT_TRUE(_driver->playLevel(number)) << testing::PrintToString(_log.take());
    }

    void settle() { ASSERT_TRUE(_driver->settle()) << "the game does not come to rest"; }

    // Each of these settles afterwards.

    void tap(std::string_view name) {
        ASSERT_TRUE(_driver->tap(name)) << name << " is not on the screen";
        settle();
    }

    void swap(Slot from, Slot to) {
        ASSERT_TRUE(_driver->swap(from, to));
        settle();
    }

    void pressBack() {
        _driver->pressBack();
        settle();
    }

    static playtest::GameState state() { return Driver::state(); }
    static playtest::LevelState level() { return state().level.value_or(playtest::LevelState{}); }
    static void expectSound() { EXPECT_THAT(playtest::soundnessFaults(), testing::IsEmpty()); }

    LogCapture _log;
    ScratchFolder _data;
    ScratchFolder _save;
    Driver::Options _options{.data = {_data.path()}, .save = _save.path(), .settings = {{SAVE_FINISHED_HELP_BITS, -1}}};
    std::optional<Driver> _driver;
};
