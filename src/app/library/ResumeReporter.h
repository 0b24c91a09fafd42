#pragma once

#include <memory>

#include "engine/platform/Application.h"

/// A phone tells its host activity when the game comes to the front. On the desktop the window is the library's, so
/// the library tells the host, through its method "onResume": once the game has started, and each time it comes back
/// from the background. Then the host's store hands over again what the game has not taken.
class ResumeReporter final : public engine::Application {
public:
    explicit ResumeReporter(std::unique_ptr<Application> game) : _game(std::move(game)) {}

    engine::SurfaceFormat surfaceFormat() const override { return _game->surfaceFormat(); }
    bool onStart() override;
    void onBackground() override { _game->onBackground(); }
    void onForeground() override;

private:
    std::unique_ptr<Application> _game;
};
