#pragma once

#include <map>
#include <optional>
#include <variant>

#include "core/SaveIds.h"
#include "data/Slot.h"
#include "engine/base/Callback.h"
#include "engine/files/TemporaryFolder.h"
#include "engine/platform/OffscreenPlatform.h"
#include "engine/platform/RecordingHost.h"
#include "engine/platform/Runtime.h"
#include "playtest/driver/GameState.h"

namespace playtest {

/// Runs the real game off screen, a sixtieth of a second at a time, and plays it through real input. The same calls
/// give the same game. It starts up when it is made and shuts down when it dies; there is one at a time.
class Driver final {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameSeconds = 1.0F / kFramesPerSecond;
    static constexpr int kMostFramesToSettle = 36'000;

    struct Options {
        /// Searched in order, before the built data folder.
        std::vector<std::filesystem::path> data;
        /// Empty for a fresh temporary folder.
        std::filesystem::path save;
        /// Stored before start-up.
        std::map<GAME_SAVE_ID, std::variant<int, bool>> settings;
        /// What the host answers from the start; other questions get false.
        std::map<std::string, bool> hostAnswers;
        engine::OffscreenPlatform::Options device;
    };

    /// On a save folder that another game holds, ends the process with status 1, as the game does.
    explicit Driver(const Options& options);

    // Time

    void runFrames(int count);
    /// Runs frames until the game waits for the player, and returns how many; or nothing when it never does.
    [[nodiscard]] std::optional<int> settle();
    /// Moves the wall clock, also backwards.
    void moveClock(double seconds);
    /// Seeds the game's random numbers, the wheel's too.
    static void seed(long value);

    /// Replaces the plain frame, for a mode that draws and times every one.
    void setFrameRunner(engine::Callback runFrame) { _runFrame = std::move(runFrame); }

    // Input. Each step of a touch takes a frame; points are in design units.

    void tap(engine::Vec2 point);
    /// Taps the front-most visible node of that name; false when there is none or it is off the screen.
    [[nodiscard]] bool tap(std::string_view nodeName);
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// Goes down and moves within one frame. The same slot twice is a tap. False without a board, or for a slot that is
    /// off it.
    [[nodiscard]] bool swap(Slot from, Slot to);
    void pressBack();
    /// Does what the tutorial step on show asks for, and settles. False when there is none, or it does not end.
    [[nodiscard]] bool followHelp();
    /// Queues one step of a touch for the next frame, which is not run.
    void queueTouch(engine::InputEvent::Kind step, engine::Vec2 point);
    void queueInput(const engine::InputEvent& event);

    // The game

    /// Loads a level, opens the play screen as the pre-level popup does, and settles. False when the level is refused
    /// or the game does not settle.
    [[nodiscard]] bool playLevel(int number);
    static GameState state() { return readGameState(); }

    // The host and the machine

    engine::RecordingHost& host() { return _host; }
    /// Does what the host would, such as `GAMEAddition::buyItemOK`, on another thread, and waits for that thread.
    static void onHostThread(const engine::Callback& report);
    engine::OffscreenPlatform& platform() { return _platform; }

private:
    void runFrame();
    void touch(engine::InputEvent::Kind step, engine::Vec2 point);

    /// When no save folder is given.
    std::optional<engine::TemporaryFolder> _temporarySave;
    engine::OffscreenPlatform _platform;
    engine::RecordingHost _host;
    engine::Runtime _runtime;
    engine::Callback _runFrame = [this] { _runtime.runFrame(kFrameSeconds); };
    long _framesRun = 0;
    /// Input or a jump of the clock that no frame has seen yet.
    bool _hasNews = false;
};

}  // namespace playtest
