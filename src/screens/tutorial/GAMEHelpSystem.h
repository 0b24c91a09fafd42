#pragma once

#include "core/Service.h"
#include "screens/tutorial/HelpAreas.h"
#include "screens/tutorial/HelpFiles.h"

/// The tutorial. Data files say which custom event starts a help, and which events start and end each of its steps.
/// While a step is shown only its touch area takes input. A help is never abandoned, and once finished never runs
/// again.
class GAMEHelpSystem final : public Service<GAMEHelpSystem> {
public:
    /// Does nothing while a help runs, or when the step file is faulty.
    void startHelp(int id);
    bool isCurrHelpFinished(int id) const;
    void setCurrHelpFinished(int id);

    /// Nothing is, until the step's overlay has been built.
    bool isPointInsideTouch(engine::Vec2 point) const { return _areas && _areas->isPointInsideTouch(point); }
    bool checkCanTouch(engine::Vec2 point) const { return isPointInsideTouch(point); }

    /// 0 when no help runs.
    int runningHelpId() const { return _idle ? 0 : _currentHelpId; }
    /// Null between steps, too.
    const HelpStep* shownStep() const { return _stepActive ? &_steps[_stepIndex] : nullptr; }
    const std::optional<HelpAreas>& areas() const { return _areas; }

private:
    friend Service;

    GAMEHelpSystem();

    void helpSystemEventCallBack(const engine::Event& event);
    void startStep();
    void endStep();

    void processStepStart();
    void buildOverlay();
    void pauseOnceInputIsOn();
    void processStepEnd();

    void initInputFilters();
    bool onTouchBegan(const engine::Touch& touch, engine::Event& event) const;
    void onTouchMoved(const engine::Touch& touch, engine::Event& event) const;
    static void onTouchEnded();
    void keyProcess(engine::KeyCode key, engine::Event& event) const;

    int _finishedHelps;
    std::vector<HelpTrigger> _helpList;

    bool _idle = true;
    int _currentHelpId = 0;
    std::vector<HelpStep> _steps;
    std::size_t _stepIndex = 0;
    bool _stepActive = false;
    engine::ListenerId _startListener = engine::ListenerId::None;
    engine::ListenerId _endListener = engine::ListenerId::None;

    /// Held here as well, because its scene may go before the step ends.
    engine::RefPtr<engine::Node> _overlay;
    std::optional<HelpAreas> _areas;
};
