/*
 * Builds the engine's parts, hands them out through free functions, and drives them frame by
 * frame. A frame takes input first, then steps actions, updates and timers, then posted calls,
 * settings and texture loads, and the scenes last; drawing is a separate step that follows. The
 * loop does this against the clock, while a caller that steps frames itself gives the seconds. The
 * free functions go through two file-level pointers, which are set while a runtime exists, so
 * calling one before construction or after destruction dereferences null.
 */
#include "engine/platform/Runtime.h"

#include <chrono>
#include <thread>

#include "engine/action/ActionRunner.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/files/DataFiles.h"
#include "engine/platform/View.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrames.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GameThread.h"
#include "engine/scene/ParticleFiles.h"
#include "engine/scene/SceneController.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/SettingsStore.h"
#include "engine/text/Fonts.h"
#include "engine/timeline/DescriptionCache.h"

namespace engine {
namespace {

/// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr float kLongestFrame = 0.25F;

// Both are set once the parts are built, so no part's constructor can reach another through the
// free functions.
Runtime* currentRuntime = nullptr;
Runtime::Systems* currentSystems = nullptr;

}  // namespace

/// Each may use those above it, also while it is being destroyed.
struct Runtime::Systems {
    Systems(Platform& machine, Host& loader, const Folders& folders)
        : platform(machine),
          host(loader),
          dataFiles(folders.data),
          saveLock(folders.save, SettingsStore::kFileName),
          settings(folders.save),
          fonts(machine.language()) {}

    Platform& platform;
    Host& host;
    DataFiles dataFiles;
    /// Two games on one save would each write over what the other has stored.
    FolderLock saveLock;
    // Declared after the lock, so it is built once the lock has been tried and destroyed while the
    // lock still exists.
    SettingsStore settings;
    View view;
    TextureCache textures;
    SpriteFrames spriteFrames;
    Fonts fonts;
    ParticleFiles particleFiles;
    Renderer renderer;
    DescriptionCache descriptions;
    EventDispatcher events;
    Scheduler scheduler;
    ActionRunner actionRunner;
    SceneController scenes;
};

Runtime& runtime() { return *currentRuntime; }
Platform& platform() { return currentSystems->platform; }
Host& host() { return currentSystems->host; }
Audio& audio() { return platform().audio(); }
const DataFiles& dataFiles() { return currentSystems->dataFiles; }
SettingsStore& settings() { return currentSystems->settings; }
View& view() { return currentSystems->view; }
TextureCache& textures() { return currentSystems->textures; }
SpriteFrames& spriteFrames() { return currentSystems->spriteFrames; }
Fonts& fonts() { return currentSystems->fonts; }
ParticleFiles& particleFiles() { return currentSystems->particleFiles; }
Renderer& renderer() { return currentSystems->renderer; }
DescriptionCache& descriptions() { return currentSystems->descriptions; }
EventDispatcher& events() { return currentSystems->events; }
Scheduler& scheduler() { return currentSystems->scheduler; }
ActionRunner& actionRunner() { return currentSystems->actionRunner; }
SceneController& scenes() { return currentSystems->scenes; }

Runtime::Runtime(Platform& platform, Host& host, const Folders& folders)
    : _systems(std::make_unique<Systems>(platform, host, folders)), _saveFolder(folders.save) {
    currentRuntime = this;
    currentSystems = _systems.get();
}

Runtime::~Runtime() {
    // The second release picks up what forgetting the timers may have deferred in turn.
    const auto letGo = [] {
        releaseDeferred();
        scheduler().forgetEndedTimers();
        releaseDeferred();
    };
    scenes().clear();
    textures().cancelLoads();
    letGo();
    _application.reset();
    letGo();
    // The parts go in reverse order of declaration, and the file-level pointer must stay set until
    // then, because their destructors may still call the free functions.
    _systems.reset();
    // Comes after the parts, so that a call posted during their destruction is dropped too.
    discardPostedCalls();
    currentSystems = nullptr;
    currentRuntime = nullptr;
}

bool Runtime::isSaveFolderHeldElsewhere() const { return _systems->saveLock.isHeldElsewhere(); }

bool Runtime::start(std::unique_ptr<Application> application) {
    // Stored before the check and before `onStart`, because `openView`, called from there, asks it
    // for the surface format.
    _application = std::move(application);
    if (isSaveFolderHeldElsewhere()) {
        logWarning(
            "%s: another game is playing on this save folder; close it, or start this one on another folder "
            "with --save DIR",
            _saveFolder.c_str());
        return false;
    }
    return _application->onStart();
}

bool Runtime::openView(const WindowRequest& request, Size designSize) {
    if (!platform().openWindow(request, _application ? _application->surfaceFormat() : SurfaceFormat{8, 8, 8, 8}))
        return false;
    // The screen size is asked for only once the window is open. For a design 1000 wide on a
    // screen of 2000 x 1200, a unit is 2 pixels and the visible size is 1000 x 600.
    view().fitWidth(designSize, platform().screenSize());
    return true;
}

void Runtime::runLoop() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;

    _realTime = true;
    auto lastFrame = Clock::now();
    auto due = lastFrame;
    while (!_quitting) {
        // Noted before `advance`, since an input event in it may start or stop the frames.
        const bool wasRunning = _framesRunning;
        const auto now = Clock::now();
        // A stall of 2 seconds moves the game on by 0.25.
        advance(std::min(Seconds(now - std::exchange(lastFrame, now)).count(), kLongestFrame));
        if (_framesRunning) draw();
        releaseDeferred();

        // Time spent in the background is dropped, and a late frame is not made up for by early ones.
        if (!wasRunning) lastFrame = Clock::now();
        // At 60 frames a second, a frame that was due at 0 ms and took 5 is followed by one at
        // 16.7. Had it taken 30, the next would start at 30 and the one after it at 46.7 at the
        // earliest.
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(Seconds(_frameInterval)), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Runtime::runFrame(float seconds) {
    advance(seconds);
    releaseDeferred();
}

void Runtime::advance(float seconds) {
    scheduler().beginFrame();
    for (const InputEvent& event : platform().takeInput(!_framesRunning)) handle(event);
    // Tested after the input, so an event that stops the frames also ends this one, and an event
    // that starts them lets this one go on.
    if (!_framesRunning) return;

    // Asked anew before each step, since the step before may have paused the scenes. What follows
    // these three runs during a pause as well.
    if (!scenes().isPaused()) actionRunner().step(seconds);
    if (!scenes().isPaused()) scheduler().runUpdates(seconds);
    if (!scenes().isPaused()) scheduler().runTimers(seconds);
    runPostedCalls();
    settings().advance(seconds);
    // Takes the flag and clears it, so one drawing counts for one `advance`. Outside the loop, a
    // frame after a drawn one loads as `Stepped`, and a second in a row without drawing as
    // `Unseen`.
    const bool isSeen = std::exchange(_hasDrawn, false);
    textures().deliverLoads(_realTime ? LoadPace::RealTime : isSeen ? LoadPace::Stepped : LoadPace::Unseen);
    scenes().step(seconds);
}

void Runtime::handle(const InputEvent& event) {
    const Vec2 location = view().visibleSize().at(event.point);
    switch (event.kind) {
        case InputEvent::TouchBegan: return events().touchBegan(location);
        case InputEvent::TouchMoved: return events().touchMoved(location);
        case InputEvent::TouchEnded: return events().touchEnded(location);
        case InputEvent::BackReleased: return events().keyReleased(KeyCode::Back);
        case InputEvent::WheelTurned: return events().wheelTurned(event.notches);
        case InputEvent::Background: return goToBackground();
        case InputEvent::Foreground: return _application->onForeground();
        // Only sets a flag: the frame under way is finished before the loop ends.
        case InputEvent::Quit: return quit();
    }
}

void Runtime::goToBackground() {
    // The touch is given up first, as its end may never be reported once the game is in the
    // background.
    events().cancelTouch();
    // The system may end a game in the background without a word.
    settings().flush();
    _application->onBackground();
}

bool Runtime::draw() {
    const std::optional<Rect> viewport = platform().beginDrawing();
    // Leaves `_hasDrawn` as it was, so a frame that could not be drawn does not count as seen.
    if (!viewport) return false;
    renderer().beginFrame(view().visibleSize(), *viewport);
    scenes().render(renderer());
    renderer().endFrame();
    platform().present();
    _hasDrawn = true;
    return true;
}

}  // namespace engine
