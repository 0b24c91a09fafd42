/*
 * Runs a whole engine offscreen for a test, with a fixed frame step, a captured log and scratch
 * folders for data and saves. The constructor opens the view, shows an empty scene and runs one
 * frame. A test body therefore starts with a running scene.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/platform/OffscreenPlatform.h"
#include "engine/platform/RecordingHost.h"
#include "engine/platform/Runtime.h"
#include "engine/scene/SceneController.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

namespace engine {

inline void PrintTo(Vec2 v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }

/// An engine without a game, showing an empty 640 x 960 scene. Files written to `_data` hide the built ones.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0F / 60;

    EngineTest() {
        EXPECT_TRUE(_runtime.openView({}, {640, 960}));
        scenes().show(make<Scene>());
        runFrames(1);
    }

    static Scene& scene() { return *scenes().runningScene(); }

    void runFrames(int count) {
        for (int i = 0; i < count; ++i) _runtime.runFrame(kFrame);
    }

    static void tap(Vec2 point) {
        events().touchBegan(point);
        events().touchEnded(point);
    }

    LogCapture _log;
    ScratchFolder _data;
    ScratchFolder _save;
    OffscreenPlatform _platform{{}};
    RecordingHost _host;
    // Declared last because it is built from the platform, the host and the folders above, and is
    // destroyed before them.
    Runtime _runtime{_platform, _host, {{_data.path(), TARVEL_DATA_DIR}, _save.path()}};
};

}  // namespace engine
