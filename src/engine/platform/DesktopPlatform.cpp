#include "engine/platform/DesktopPlatform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/time.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/base/Log.h"
#include "engine/files/DataFiles.h"
#include "engine/platform/GlWindow.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

constexpr float kMonitorDotsPerInch = 96;
/// A monitor is seen from further away than a phone, and looks as sharp as a phone of this density.
constexpr float kPhoneDotsPerInch = 160;
/// The rest of the desktop's height is left to the window's frame.
constexpr float kTallestWindow = 0.92F;
constexpr int kSmallestWindowSide = 120;
/// A signal to quit does not always wake a thread that waits for the window.
constexpr int kLongestWaitMs = 500;

void askForDesktopManners() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

/// Left to SDL, the desktop would know the window by the name of the program that runs it: Java. SDL reads the name
/// as its video starts, and a name that the user has set wins.
void nameTheProgram(const std::string& name) {
    constexpr int kKeepTheUsersName = 0;
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", name.c_str(), kKeepTheUsersName);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", name.c_str(), kKeepTheUsersName);
}

/// Without a display, SDL falls back on drivers that show nothing.
bool hasDisplay() {
    const std::string_view driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : "";
    return !driver.empty() && driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

/// X11 leaves it to each program to grow on a dense display; other systems scale the window themselves.
float desktopMagnification() {
    float dotsPerInch = 0;
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return 1;
    if (SDL_GetDisplayDPI(0, nullptr, nullptr, &dotsPerInch) != 0) return 1;
    return std::clamp(std::floor(2 * dotsPerInch / kMonitorDotsPerInch) / 2, 1.0F, 4.0F);
}

Size defaultWindowSize(const WindowRequest& request) {
    float zoom = request.zoom * desktopMagnification();
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0)
        zoom = std::min(zoom, kTallestWindow * static_cast<float>(desktop.h) / request.frame.height);
    return {std::round(request.frame.width * zoom), std::round(request.frame.height * zoom)};
}

Size measure(SDL_Window* window, void (*query)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

/// The largest centred area of the window that has the picture's proportions.
Rect letterbox(Size picture, Size window) {
    const float scale = std::min(window.width / picture.width, window.height / picture.height);
    const Size size{std::round(picture.width * scale), std::round(picture.height * scale)};
    return {{std::floor((window.width - size.width) / 2), std::floor((window.height - size.height) / 2)}, size};
}

/// The screens are laid out no wider than the frame that the game asks for. A wider window shows the frame's shape in
/// its middle from the start, as it does once it is resized, rather than a picture whose screens are cut at the top and
/// bottom. A narrower one is all picture, and the screens grow taller.
Size pictureIn(Size window, Size frame) {
    if (window.width * frame.height <= window.height * frame.width) return window;
    return letterbox(frame, window).size;
}

void showIcon(SDL_Window* window, const std::string& path) {
    if (path.empty()) return;
    const std::optional<std::filesystem::path> location = dataFiles().locate(path);
    const Surface icon(location ? IMG_Load(location->c_str()) : nullptr);
    if (!icon) return reportBadFile(path, location ? IMG_GetError() : "the file is missing");
    SDL_SetWindowIcon(window, icon.get());
}

Vec2 mouseOf(const auto& event) { return {static_cast<float>(event.x), static_cast<float>(event.y)}; }

}  // namespace

DesktopPlatform::DesktopPlatform(const Options& options) : _options(options) { askForDesktopManners(); }

DesktopPlatform::~DesktopPlatform() {
    _audio.shutDown();
    _window.reset();
    SDL_Quit();
}

bool DesktopPlatform::openWindow(const WindowRequest& request, const SurfaceFormat& format) {
    nameTheProgram(request.title);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (!hasDisplay()) {
        logWarning("there is no display to show the game on; playtest takes screenshots off screen");
        return false;
    }
    const Size size = _options.screen ? *_options.screen : defaultWindowSize(request);
    _window = GlWindow::open(request.title, size, format, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) return false;

    SDL_Window* window = _window->handle();
    showIcon(window, request.icon);
    SDL_SetWindowMinimumSize(window, kSmallestWindowSide, kSmallestWindowSide);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    const float pixelsPerPoint =
        measure(window, SDL_GL_GetDrawableSize).width / measure(window, SDL_GetWindowSize).width;
    const Size picture = pictureIn(size, request.frame);
    _screenSize = {picture.width * pixelsPerPoint, picture.height * pixelsPerPoint};
    _density = pixelsPerPoint * desktopMagnification();
    return true;
}

std::vector<InputEvent> DesktopPlatform::takeInput(bool wait) {
    if (wait) SDL_WaitEventTimeout(nullptr, kLongestWaitMs);
    std::vector<InputEvent> input;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (const std::optional<InputEvent> translated = translate(event)) input.push_back(*translated);
    }
    return input;
}

std::optional<InputEvent> DesktopPlatform::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) return pressFinger(mouseOf(event.button));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) return liftFinger(mouseOf(event.button));
            break;
        case SDL_MOUSEMOTION:
            if (_fingerDown) return InputEvent{InputEvent::TouchMoved, toPicture(mouseOf(event.motion))};
            break;
        case SDL_MOUSEWHEEL: return InputEvent{InputEvent::WheelTurned, {}, event.wheel.preciseY};
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) return InputEvent{InputEvent::BackReleased};
            break;
        case SDL_WINDOWEVENT:
            return setInBackground(SDL_GetWindowFlags(_window->handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
        case SDL_QUIT: return InputEvent{InputEvent::Quit};
        default: break;
    }
    return std::nullopt;
}

std::optional<InputEvent> DesktopPlatform::pressFinger(Vec2 mouse) {
    const Vec2 point = toPicture(mouse);
    _fingerDown = Rect{{}, {1, 1}}.contains(point);
    if (!_fingerDown) return std::nullopt;
    return InputEvent{InputEvent::TouchBegan, point};
}

std::optional<InputEvent> DesktopPlatform::liftFinger(Vec2 mouse) {
    if (!std::exchange(_fingerDown, false)) return std::nullopt;
    return InputEvent{InputEvent::TouchEnded, toPicture(mouse)};
}

std::optional<InputEvent> DesktopPlatform::setInBackground(bool inBackground) {
    if (std::exchange(_inBackground, inBackground) == inBackground) return std::nullopt;
    return InputEvent{inBackground ? InputEvent::Background : InputEvent::Foreground};
}

Vec2 DesktopPlatform::toPicture(Vec2 mouse) const {
    const Size window = measure(_window->handle(), SDL_GetWindowSize);
    const Rect picture = letterbox(_screenSize, window);
    const Vec2 offset = Vec2{mouse.x, window.height - mouse.y} - picture.origin;
    return {offset.x / picture.size.width, offset.y / picture.size.height};
}

std::optional<Rect> DesktopPlatform::beginDrawing() {
    return letterbox(_screenSize, measure(_window->handle(), SDL_GL_GetDrawableSize));
}

void DesktopPlatform::present() { SDL_GL_SwapWindow(_window->handle()); }

Language DesktopPlatform::language() const {
    if (_options.language) return *_options.language;
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    return languageOfCode(preferred && preferred->language ? preferred->language : "");
}

int DesktopPlatform::dotsPerInch() const { return static_cast<int>(kPhoneDotsPerInch * _density); }

void DesktopPlatform::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) logWarning("cannot open %s: %s", url.c_str(), SDL_GetError());
}

std::optional<std::int64_t> DesktopPlatform::wallClock() const {
    timeval now{};
    if (gettimeofday(&now, nullptr) != 0) return std::nullopt;
    return now.tv_sec;
}

}  // namespace engine
