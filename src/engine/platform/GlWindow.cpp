#include "engine/platform/GlWindow.h"

#include <SDL.h>

#include "engine/base/Log.h"

#ifdef __SANITIZE_ADDRESS__
/// Keeps the GL driver loaded after its window has closed. The leak check would take all that an unloaded driver still
/// held for lost.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) noexcept { return 0; }

/// The sanitizer guesses where the driver's thread-local storage lies, and its leak check crashes on a wrong guess.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace engine {
namespace {

void requestContext(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::open(const std::string& title, Size pixels, const SurfaceFormat& format,
                                         std::uint32_t sdlFlags) {
    auto window = std::make_unique<GlWindow>();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        requestContext(format);
        window->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           static_cast<int>(pixels.width), static_cast<int>(pixels.height),
                                           SDL_WINDOW_OPENGL | sdlFlags);
    }
    if (window->_window) window->_context = SDL_GL_CreateContext(window->_window);
    if (window->_context) return window;

    logWarning("cannot open an OpenGL ES 2 window: %s", SDL_GetError());
    return nullptr;
}

GlWindow::~GlWindow() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
