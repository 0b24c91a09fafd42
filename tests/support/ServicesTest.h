#pragma once

#include <gmock/gmock.h>

#include "app/GAMEApplication.h"
#include "core/GAMESaveManage.h"
#include "data/GAMEDataManager.h"
#include "engine/platform/OffscreenPlatform.h"
#include "engine/platform/RecordingHost.h"
#include "engine/platform/Runtime.h"
#include "engine/scene/SceneController.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

/// A freshly installed game whose services run behind an empty scene. Files written to `_data` hide the built ones.
class ServicesTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0F / 60;

    ServicesTest() { restart(); }

    /// Shuts the game down and starts it again, with the same store and clock.
    void restart() {
        _runtime.reset();
        _runtime.emplace(*_platform, _host, engine::Folders{{_data.path(), TARVEL_DATA_DIR}, _save.path()});
        EXPECT_TRUE(_runtime->start(std::make_unique<GAMEApplication>()));
        engine::scenes().show(engine::make<engine::Scene>());
        runFrames(1);
        _log.take();
        _host.takeCalls();
    }

    void restartOn(const engine::OffscreenPlatform::Options& machine) {
        _runtime.reset();
        _platform.emplace(machine);
        restart();
    }

    void restartWith(GAME_SAVE_ID id, int value) {
        saves().setIntSave(id, value);
        restart();
    }

    void runFrames(int count) {
        for (int i = 0; i < count; ++i) _runtime->runFrame(kFrame);
    }

    /// Moves the wall clock, and gives the services a frame to notice.
    void passTime(double seconds) {
        _platform->moveClock(seconds);
        runFrames(1);
    }

    /// The names of the host's methods that were used since the last time.
    std::vector<std::string> hostMethods() {
        std::vector<std::string> methods;
        for (const auto& call : _host.takeCalls()) methods.push_back(call.method);
        return methods;
    }

    static void send(std::string_view event, int times = 1) {
        for (int i = 0; i < times; ++i) engine::events().send(event);
    }

    static void tap(engine::Vec2 point) {
        engine::events().touchBegan(point);
        engine::events().touchEnded(point);
    }

    static void tap(const engine::Node* node) { tap(node->worldBounds().center()); }
    static void pressBack() { engine::events().keyReleased(engine::KeyCode::Back); }
    static bool isInputOn() { return engine::events().isInputEnabled(); }
    static engine::Scene& scene() { return *engine::scenes().runningScene(); }
    static GAMEDataLevel& level() { return *GAMEDataManager::_dataLevel; }
    static int gems() { return GAMEDataManager::_dataCurrency->_gemsNum; }

    LogCapture _log;
    ScratchFolder _data;
    ScratchFolder _save;
    std::optional<engine::OffscreenPlatform> _platform{std::in_place, engine::OffscreenPlatform::Options{}};
    engine::RecordingHost _host;
    std::optional<engine::Runtime> _runtime;
};
