#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/platform/Language.h"

namespace engine {

class Audio;

/// Bits a pixel.
struct SurfaceFormat {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

struct WindowRequest {
    /// Also the name by which the desktop knows the program.
    std::string title;
    Size frame;
    float zoom = 1;
    /// A picture among the data files that stands for the window on the desktop, or none.
    std::string icon;
};

struct InputEvent {
    enum Kind { TouchBegan, TouchMoved, TouchEnded, BackReleased, WheelTurned, Background, Foreground, Quit };

    Kind kind;
    /// Of a touch: fractions of the picture's width and height, from its bottom-left corner.
    Vec2 point;
    float notches = 0;
};

/// All that the engine needs of the machine.
class Platform {
public:
    Platform() = default;
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    virtual ~Platform() = default;

    /// Logs the reason when it fails. A screen size that the user has chosen wins over the request's.
    [[nodiscard]] virtual bool openWindow(const WindowRequest& request, const SurfaceFormat& format) = 0;
    /// Of the picture, in pixels, as the window was opened: in a window wider than the request's frame, the frame's
    /// shape. Drawing fits it into the window as it is then, centred.
    virtual Size screenSize() const = 0;

    /// What has happened since the last call. With `wait`, blocks until there is something.
    virtual std::vector<InputEvent> takeInput(bool wait) = 0;

    /// Makes the GL context current and returns the pixels that the picture is to fill, or nothing without a context.
    virtual std::optional<Rect> beginDrawing() = 0;
    virtual void present() = 0;

    virtual Audio& audio() = 0;
    virtual Language language() const = 0;
    virtual int dotsPerInch() const = 0;
    virtual void openUrl(const std::string& url) = 0;
    /// Seconds since 1970, or nothing when the clock cannot be read.
    virtual std::optional<std::int64_t> wallClock() const = 0;
};

Platform& platform();

}  // namespace engine
