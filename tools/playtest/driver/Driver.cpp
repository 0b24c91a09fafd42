#include "playtest/driver/Driver.h"

#include <cstdlib>
#include <thread>

#include "app/GAMEApplication.h"
#include "core/GAMESaveManage.h"
#include "core/GameEvents.h"
#include "data/GAMEDataManager.h"
#include "engine/base/Twister.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/View.h"
#include "playtest/driver/OnScreen.h"
#include "playtest/driver/Settling.h"
#include "screens/GAMESceneManager.h"

namespace playtest {

using namespace engine;

namespace {

constexpr long kFirstSeed = 1;

/// As the game's own exits when it cannot start.
constexpr int kRefusedStatus = 1;

Folders foldersOf(const Driver::Options& options, std::optional<TemporaryFolder>& temporarySave) {
    Folders folders{options.data, options.save};
    if (folders.save.empty()) folders.save = temporarySave.emplace().path();
    folders.data.emplace_back(TARVEL_DATA_DIR);
    return folders;
}

void store(GAME_SAVE_ID id, const std::variant<int, bool>& value) {
    if (const auto* number = std::get_if<int>(&value)) return saves().setIntSave(id, *number);
    saves().setBoolSave(id, std::get<bool>(value));
}

}  // namespace

Driver::Driver(const Options& options)
    : _platform(options.device), _runtime(_platform, _host, foldersOf(options, _temporarySave)) {
    // The runtime says why; and the save, which belongs to another game, is not touched.
    if (_runtime.isSaveFolderHeldElsewhere()) {
        std::ignore = _runtime.start(std::make_unique<GAMEApplication>());
        std::exit(kRefusedStatus);
    }
    seed(kFirstSeed);
    for (const auto& [method, answer] : options.hostAnswers) _host.setAnswer(method, answer);
    for (const auto& [id, value] : options.settings) store(id, value);
    // Otherwise only a window that does not open stops the game from starting, and off screen there is none.
    std::ignore = _runtime.start(std::make_unique<GAMEApplication>());
}

void Driver::runFrame() {
    // Whole seconds keep the clock exact, however long the run.
    if (++_framesRun % kFramesPerSecond == 0) _platform.moveClock(1);
    _hasNews = false;
    _runFrame();
}

void Driver::runFrames(int count) {
    for (int i = 0; i < count; ++i) runFrame();
}

std::optional<int> Driver::settle() {
    int frames = 0;
    for (; _hasNews || !isSettled(); ++frames) {
        if (frames == kMostFramesToSettle) return std::nullopt;
        runFrame();
    }
    return frames;
}

void Driver::moveClock(double seconds) {
    _platform.moveClock(seconds);
    _hasNews = true;
}

void Driver::seed(long value) {
    srand48(value);
    seedTwister(static_cast<std::uint32_t>(value));
}

void Driver::tap(Vec2 point) { drag(point, point); }

bool Driver::tap(std::string_view nodeName) {
    const Node* node = frontMostNamed(nodeName);
    if (!node || !isOnScreen(centerOf(*node))) return false;
    tap(centerOf(*node));
    return true;
}

void Driver::drag(Vec2 from, Vec2 to) {
    touch(InputEvent::TouchBegan, from);
    if (from != to) touch(InputEvent::TouchMoved, to);
    touch(InputEvent::TouchEnded, to);
}

bool Driver::swap(Slot from, Slot to) {
    const std::optional<Vec2> start = centerOf(from);
    const std::optional<Vec2> end = centerOf(to);
    if (!start || !end) return false;

    // A still board may draw random numbers, so it gets no frame between the touch and the swap.
    queueTouch(InputEvent::TouchBegan, *start);
    touch(InputEvent::TouchMoved, *end);
    touch(InputEvent::TouchEnded, *end);
    return true;
}

void Driver::touch(InputEvent::Kind step, Vec2 point) {
    queueTouch(step, point);
    runFrame();
}

void Driver::pressBack() {
    queueInput({InputEvent::BackReleased});
    runFrame();
}

void Driver::queueTouch(InputEvent::Kind step, Vec2 point) {
    const Size visible = view().visibleSize();
    queueInput({step, {point.x / visible.width, point.y / visible.height}});
}

void Driver::queueInput(const InputEvent& event) {
    _platform.queueInput(event);
    _hasNews = true;
}

bool Driver::playLevel(int number) {
    // The start and loading screens would go on to the next screen, and leave the level again.
    if (isBetweenScreens() && !settle()) return false;
    if (number < 1 || !GAMEDataManager::_dataLevel->setCurrLevel(number - 1)) return false;
    events().send(EVENT_PRESSED_SELECT_READY_PLAY);
    GAMESceneManager::getInstance()->gotoPlayScene();
    return settle().has_value();
}

void Driver::onHostThread(const Callback& report) { std::thread(report).join(); }

}  // namespace playtest
