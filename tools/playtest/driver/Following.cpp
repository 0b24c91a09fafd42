#include "engine/platform/View.h"
#include "playtest/driver/Driver.h"
#include "screens/tutorial/GAMEHelpSystem.h"
#include "screens/tutorial/HelpNames.h"

namespace playtest {

using namespace engine;

namespace {

struct Gesture {
    Vec2 from;
    Vec2 to;
};

/// What the finger shows; without one, a tap in the middle of the screen.
Gesture shownGesture(const HelpStep& step) {
    const Vec2 middle = view().visibleSize().center();
    if (!step.finger) return {middle, middle};
    const Vec2 tip = help_names::locate(step.finger->placement).value_or(middle);
    return {tip, step.finger->stroke ? tip + step.finger->stroke->distance : tip};
}

/// The shown gesture comes first. A booster may have spoilt it, and then a player tries what else is allowed.
std::vector<Gesture> gesturesToTry(const HelpStep& step, const HelpAreas& areas) {
    std::vector<Gesture> gestures{shownGesture(step)};
    for (const Rect from : areas.touchRects()) {
        for (const Rect to : areas.touchRects()) gestures.push_back({from.center(), to.center()});
    }
    return gestures;
}

}  // namespace

bool Driver::followHelp() {
    const GAMEHelpSystem& help = *GAMEHelpSystem::getInstance();
    if (!settle()) return false;
    const HelpStep* step = help.shownStep();
    const std::optional<HelpAreas>& areas = help.areas();
    if (!step || !areas) return false;

    const int id = help.runningHelpId();
    const auto isOver = [&] { return help.runningHelpId() != id || help.shownStep() != step; };
    const std::vector<Gesture> gestures = gesturesToTry(*step, *areas);
    // A gift that has come up over the step is taken first.
    if (tap("btn_get") && !settle()) return false;
    for (const Gesture gesture : gestures) {
        if (isOver()) break;
        drag(gesture.from, gesture.to);
        if (!settle()) return false;
    }
    return isOver();
}

}  // namespace playtest
