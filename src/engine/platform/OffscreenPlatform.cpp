/*
 * Runs without a visible window: opening one merely notes the surface format, and the first
 * drawing creates a hidden window from it.
 */
#include "engine/platform/OffscreenPlatform.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <utility>

#include "engine/platform/GlWindow.h"

namespace engine {

OffscreenPlatform::OffscreenPlatform(const Options& options) : _options(options) {}

OffscreenPlatform::~OffscreenPlatform() = default;

bool OffscreenPlatform::openWindow(const WindowRequest& /*request*/, const SurfaceFormat& format) {
    _format = format;
    return true;
}

// Empties the queue, so each event is delivered once, and never blocks.
std::vector<InputEvent> OffscreenPlatform::takeInput(bool /*wait*/) { return std::exchange(_input, {}); }

std::optional<Rect> OffscreenPlatform::beginDrawing() {
    if (!_window) {
        // Must precede `open`, as SDL picks its driver when video starts.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        _window = GlWindow::open("", _options.screen, _format, SDL_WINDOW_HIDDEN);
    }
    return _window ? std::optional(Rect{{}, _options.screen}) : std::nullopt;
}

void OffscreenPlatform::present() { glFinish(); }

}  // namespace engine
