#pragma once

#include <memory>

#include "engine/platform/Platform.h"

struct SDL_Window;

namespace engine {

/// An SDL window with a current OpenGL ES 2 context.
class GlWindow final {
public:
    /// Null, with the reason logged, when there can be none.
    [[nodiscard]] static std::unique_ptr<GlWindow> open(const std::string& title, Size pixels,
                                                        const SurfaceFormat& format, std::uint32_t sdlFlags);

    GlWindow() = default;
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* handle() const { return _window; }

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace engine
