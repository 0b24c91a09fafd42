#pragma once

#include "engine/platform/Platform.h"

namespace engine {

/// The game, as the engine drives it.
class Application {
public:
    Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application() = default;

    virtual SurfaceFormat surfaceFormat() const = 0;
    /// Opens the window and shows the first scene; false ends the run.
    virtual bool onStart() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

}  // namespace engine
