#pragma once

#include <set>

#include "core/Service.h"
#include "engine/storage/SettingsStore.h"

struct SaveMessage;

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

    GAMESceneManager();
    ~GAMESceneManager() override;

    /// Once a run for each kind of trouble, a message says that progress cannot be saved at the moment, or that the
    /// save was damaged and kept aside, at the first moment when it cannot cut into a flow: the menu or the map, still,
    /// with no popup, purchase or tutorial step under way.
    void tellOfSave(engine::SettingsStore::Trouble trouble);
    void showSaveMessageWhenStill(const SaveMessage& message);

    std::set<engine::SettingsStore::Trouble> _toldOfSave;
};
