/*
 * Carries a change of scene across frames: `show` files a request, `step` begins it and lets its
 * time pass, and `finishChange` makes the incoming scene the running one. Meanwhile an empty scene
 * is the running one, and the change holds the old and the new. A request made during a fade waits
 * until that fade is over.
 */
#include "engine/scene/SceneController.h"

#include "engine/base/Time.h"
#include "engine/platform/View.h"
#include "engine/render/Renderer.h"

namespace engine {

SceneController::SceneController() { enterEmptyScene(); }

void SceneController::enterEmptyScene() {
    _running = make<Scene>();
    _running->enter();
}

void SceneController::dismiss(Scene* scene) {
    if (!scene) return;
    holdForFrame(scene);
    scene->startExiting();
    scene->exit();
    scene->cleanUp();
}

void SceneController::show(Scene* scene, float fadeSeconds) {
    // A newer request replaces one that has not begun, and the scene it drops is cleaned up
    // without having entered.
    if (_requested) dismiss(_requested->incoming);
    _requested = Change{scene, fadeSeconds};
    if (!_inputHold) _inputHold.emplace();
}

void SceneController::afterChange(Callback callback) {
    if (!isChanging()) return callback();
    _afterChange.push_back(std::move(callback));
}

void SceneController::step(float seconds) {
    if (_change) {
        _change->elapsed += seconds;
    } else if (_requested) {
        beginChange();
    }
    // A change without a duration begins and finishes within one step.
    if (_change && _change->elapsed >= _change->duration - kTimeTolerance) finishChange();
}

void SceneController::beginChange() {
    Change& change = _change.emplace(*std::exchange(_requested, std::nullopt));
    change.outgoing = _running;
    enterEmptyScene();
    change.outgoing->startExiting();
    // For a fade the incoming scene enters now, as it is drawn from halfway on, but finishes
    // entering only when the fade ends.
    if (change.duration > 0) change.incoming->enter();
}

void SceneController::finishChange() {
    const Change change = *std::exchange(_change, std::nullopt);
    dismiss(change.outgoing);
    dismiss(std::exchange(_running, change.incoming));
    // An exit hook may have requested another scene; input then stays held for that change.
    if (!_requested) _inputHold.reset();
    // Whatever switched input off has gone with the old scene, and cannot switch it on again.
    events().setInputEnabled(true);
    // Does nothing after a fade, where the scene has entered already.
    _running->enter();
    _running->finishEntering();
    // If a hook or an earlier callback has requested another scene, `afterChange` queues the
    // callback again for that change.
    for (Callback& callback : std::exchange(_afterChange, {})) afterChange(std::move(callback));
}

void SceneController::render(Renderer& renderer) {
    if (!_change) return _running->render(renderer, {});

    const float progress = _change->elapsed / _change->duration;
    (progress < 0.5F ? _change->outgoing : _change->incoming)->render(renderer, {});
    // Rises from 0 to 1 at the middle and falls back: a progress of 0.25 gives 0.5. The scenes are
    // swapped at full black.
    const float darkness = 1 - std::abs(2 * progress - 1);
    renderer.fill({{}, view().visibleSize()},
                  {.color = black(toChannel(255 * darkness)), .globalZ = std::numeric_limits<int>::max()});
}

void SceneController::clear() {
    // Keeps the old scene alive once `_running` points to the empty one.
    const RefPtr<Scene> running = _running;
    enterEmptyScene();
    dismiss(running);
    for (const auto& change : {std::exchange(_change, std::nullopt), std::exchange(_requested, std::nullopt)}) {
        if (!change) continue;
        dismiss(change->outgoing);
        dismiss(change->incoming);
    }
    _inputHold.reset();
    _afterChange.clear();
}

}  // namespace engine
