#pragma once

#include "core/Service.h"

/// The one place where the game changes scenes. Every change after the first empties the popup stack.
class GAMESceneManager final : public Service<GAMESceneManager> {
public:
    void startScene();
    void gotoMenuScene();
    /// By way of the loading screen, which then calls `gotoSelectSceneExt`.
    void gotoSelectScene();
    void gotoSelectSceneExt();
    /// Plays the level that has been loaded.
    void gotoPlayScene();

private:
    friend Service;

    GAMESceneManager() = default;
};
