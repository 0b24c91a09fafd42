#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/Host.h"

namespace engine {

struct Folders {
    /// Searched in order for data files.
    std::vector<std::filesystem::path> data;
    std::filesystem::path save;
};

/// One run of the engine. It owns the parts that `scenes()`, `events()`, `textures()` and their like return, so there
/// is one at a time, and its thread is the game thread.
class Runtime final {
public:
    Runtime(Platform& platform, Host& host, const Folders& folders);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// The scenes go first, then the application, then the engine.
    ~Runtime();

    /// Refuses, and says why, while another process holds the save folder.
    [[nodiscard]] bool start(std::unique_ptr<Application> application);
    /// Then nothing may be read from the save or stored in it.
    bool isSaveFolderHeldElsewhere() const;
    /// For the application's start-up: opens the window and shows the whole design width in it.
    [[nodiscard]] bool openView(const WindowRequest& request, Size designSize);
    void setFrameInterval(float seconds) { _frameInterval = seconds; }

    /// Runs and draws frames in real time until `quit`.
    void runLoop();
    void quit() { _quitting = true; }
    /// While stopped, a frame only looks at its input.
    void stopFrames() { _framesRunning = false; }
    void startFrames() { _framesRunning = true; }
    bool areFramesRunning() const { return _framesRunning; }

    /// One frame without its drawing.
    void runFrame(float seconds);

    /// The steps of a frame, for those who time them: `advance`, `draw` if wanted, then `releaseDeferred`.
    void advance(float seconds);
    /// False without a GL context.
    bool draw();

    struct Systems;

private:
    void handle(const InputEvent& event);
    void goToBackground();

    std::unique_ptr<Systems> _systems;
    std::unique_ptr<Application> _application;
    std::filesystem::path _saveFolder;
    float _frameInterval = 1.0F / 60;
    bool _framesRunning = true;
    bool _quitting = false;
    bool _realTime = false;
    /// Since the last `advance`.
    bool _hasDrawn = false;
};

Runtime& runtime();

}  // namespace engine
