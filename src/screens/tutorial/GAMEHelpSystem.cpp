/*
 * Runs helps as a small state machine driven by events. A trigger event starts a help, and each
 * step then waits for its end event and, if another step follows, for that step's start event.
 * _idle covers the whole help and _stepActive a single step, so between two steps both are false.
 * The input filters are installed once and stay for good; they read these flags and the measured
 * areas to decide what to stop.
 */
#include "screens/tutorial/GAMEHelpSystem.h"

#include <algorithm>

#include "core/GAMESaveManage.h"
#include "core/GAMEUtility.h"
#include "core/GameEvents.h"
#include "engine/scene/SceneController.h"
#include "layers/GAMELayerPopup.h"
#include "screens/tutorial/HelpOverlay.h"

using namespace engine;

namespace {

constexpr std::string_view kBuildCall = "processStepStart";
constexpr std::string_view kPauseCall = "pauseGame";

// Help ids start at 1, so help 1 uses bit 0 and help 5 uses bit 4.
unsigned bitOf(int id) { return static_cast<unsigned>(id - 1); }

}  // namespace

GAMEHelpSystem::GAMEHelpSystem()
    : _finishedHelps(saves().getIntSave(SAVE_FINISHED_HELP_BITS, 0)), _helpList(loadHelpList()) {
    for (const HelpTrigger& trigger : _helpList) {
        // Finished helps get no listener at all.
        if (isCurrHelpFinished(trigger.id)) continue;
        listen(trigger.trigEventName, [this](Event& event) { helpSystemEventCallBack(event); });
    }
    initInputFilters();
}

bool GAMEHelpSystem::isCurrHelpFinished(int id) const { return GAMEUtility::getBit(_finishedHelps, bitOf(id)) == 1; }

void GAMEHelpSystem::setCurrHelpFinished(int id) {
    GAMEUtility::setBit(_finishedHelps, bitOf(id), true);
    saves().setIntSave(SAVE_FINISHED_HELP_BITS, _finishedHelps);
    // Sent after the bit is set and saved, so that listeners already see this help as finished.
    events().send(numberedEvent(EVENT_FINISHED_HELP, id));
}

// Helps and steps

void GAMEHelpSystem::helpSystemEventCallBack(const Event& event) {
    const auto first = std::ranges::find(_helpList, event.name(), &HelpTrigger::trigEventName);
    // The listener stays after its help has finished, so a repeated event has to be turned away
    // here.
    if (first != _helpList.end() && !isCurrHelpFinished(first->id)) startHelp(first->id);
}

void GAMEHelpSystem::startHelp(int id) {
    if (!_idle) return;
    _currentHelpId = id;
    _steps = loadHelpSteps(id);
    // With no steps _idle stays true, and another help can still start.
    if (_steps.empty()) return;

    _idle = false;
    _stepIndex = 0;
    startStep();
}

void GAMEHelpSystem::startStep() {
    // The first step begins straight from startHelp, without waiting for its start event, and has
    // no listener to stop. Later steps drop theirs here, so a repeated start event can't start
    // them twice.
    stopListening(std::exchange(_startListener, ListenerId::None));
    _stepActive = true;
    processStepStart();
    _endListener = listen(_steps[_stepIndex].endEventName, [this](Event&) { endStep(); });
}

void GAMEHelpSystem::endStep() {
    stopListening(std::exchange(_endListener, ListenerId::None));
    _stepActive = false;
    processStepEnd();

    // With three steps, the ends of steps 0 and 1 each wait for the next start event, and the end
    // of step 2 finishes the help.
    if (_stepIndex + 1 == _steps.size()) {
        // Idle first, so that the news of this help's end can start the next.
        _idle = true;
        return setCurrHelpFinished(_currentHelpId);
    }
    _startListener = listen(_steps[++_stepIndex].startEventName, [this](Event&) { startStep(); });
}

// What a step shows

void GAMEHelpSystem::processStepStart() {
    // The step is already active but has no areas until the next frame, so touches in between are
    // stopped everywhere.
    callNextFrame(kBuildCall, [this] { buildOverlay(); });
}

void GAMEHelpSystem::buildOverlay() {
    const HelpStep& step = _steps[_stepIndex];
    _areas.emplace(step);
    _overlay = scenes().runningScene()->attachAboveAll(make<HelpOverlay>(step));
    if (step.needPauseGame) pauseOnceInputIsOn();
}

// A popup that froze on its way would keep input off, and no touch could end the step.
void GAMEHelpSystem::pauseOnceInputIsOn() {
    // Tried again each frame until input is on and no popup is moving.
    if (events().isInputEnabled() && !GAMELayerPopup::isAnyPopupMoving()) return scenes().pause();
    callNextFrame(kPauseCall, [this] { pauseOnceInputIsOn(); });
}

void GAMEHelpSystem::processStepEnd() {
    // The step may end before its overlay is built or its pause takes hold. Left pending, these
    // calls would show a finished step or freeze the game with nothing to resume it.
    cancelCall(kBuildCall);
    cancelCall(kPauseCall);
    if (const RefPtr<Node> overlay = std::exchange(_overlay, nullptr)) overlay->detach();
    _areas.reset();
    scenes().resume();
}

// The input filters

void GAMEHelpSystem::initInputFilters() {
    listenToTouches({.began = [this](const Touch& touch, Event& event) { return onTouchBegan(touch, event); },
                     .moved = [this](const Touch& touch, Event& event) { onTouchMoved(touch, event); },
                     .ended = [](const Touch&, Event&) { onTouchEnded(); },
                     .swallows = false},
                    InputOrder::First);
    listenToKeys([this](KeyCode key, Event& event) { keyProcess(key, event); }, InputOrder::First);
    // The wheel would scroll the target away from where it was measured.
    const auto onWheel = [this](float /*notches*/, Event& event) {
        if (_stepActive) event.stop();
    };
    listenToWheel(onWheel, InputOrder::First);
}

bool GAMEHelpSystem::onTouchBegan(const Touch& touch, Event& event) const {
    if (!_stepActive) return false;
    // Sent for each touch that begins during a step, including those outside the area that are
    // stopped next.
    events().send(EVENT_HELP_SYS_TOUCH_BEGIN);
    if (!checkCanTouch(touch.location)) event.stop();
    return true;
}

void GAMEHelpSystem::onTouchMoved(const Touch& touch, Event& event) const {
    // A touch that began inside the area may be dragged out of it; its moves are stopped while it
    // is outside.
    if (_stepActive && !checkCanTouch(touch.location)) event.stop();
}

void GAMEHelpSystem::onTouchEnded() { events().send(EVENT_HELP_SYS_TOUCH_END); }

void GAMEHelpSystem::keyProcess(KeyCode key, Event& event) const {
    // Depends on _idle rather than _stepActive, so the back key is also stopped between steps.
    if (!_idle && key == KeyCode::Back) event.stop();
}
