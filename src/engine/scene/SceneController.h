#pragma once

#include <optional>
#include <vector>

#include "engine/event/EventDispatcher.h"
#include "engine/scene/Scene.h"

namespace engine {

/// Shows one scene at a time, and changes between them at once or with a fade through black.
class SceneController final {
public:
    SceneController();

    /// Never null. Before the first scene and during a fade it is an empty one, so that a search finds nothing.
    Scene* runningScene() const { return _running; }

    /// Input stops now; the change begins at the end of the frame, or of the fade that is under way.
    void show(Scene* scene, float fadeSeconds = 0);
    /// From `show` until the new scene is the running one.
    bool isChanging() const { return _inputHold.has_value(); }
    /// Calls at once, or when the scene that is on its way has become the running one and has finished entering.
    void afterChange(Callback callback);

    /// A pause stops actions, updates and timers, but not drawing, input or a change of scene.
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPaused() const { return _paused; }

    void step(float seconds);
    void render(Renderer& renderer);
    /// Every scene exits.
    void clear();

private:
    struct Change {
        RefPtr<Scene> incoming;
        float duration = 0;
        float elapsed = 0;
        RefPtr<Scene> outgoing;
    };

    void beginChange();
    void finishChange();
    void enterEmptyScene();
    static void dismiss(Scene* scene);

    RefPtr<Scene> _running;
    std::optional<Change> _requested;
    std::optional<Change> _change;
    std::optional<InputHold> _inputHold;
    std::vector<Callback> _afterChange;
    bool _paused = false;
};

SceneController& scenes();

}  // namespace engine
