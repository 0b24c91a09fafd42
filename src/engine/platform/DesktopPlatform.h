#pragma once

#include <memory>

#include "engine/audio/SdlAudio.h"
#include "engine/platform/Platform.h"

union SDL_Event;

namespace engine {

class GlWindow;

/// A window on the player's desktop. The mouse is the finger, Escape is the back key, and minimising the window sends
/// the game to the background.
class DesktopPlatform final : public Platform {
public:
    /// What the player has chosen in place of the defaults.
    struct Options {
        std::optional<Size> screen;
        std::optional<Language> language;
    };

    explicit DesktopPlatform(const Options& options);
    ~DesktopPlatform() override;

    bool openWindow(const WindowRequest& request, const SurfaceFormat& format) override;
    Size screenSize() const override { return _screenSize; }
    std::vector<InputEvent> takeInput(bool wait) override;
    std::optional<Rect> beginDrawing() override;
    void present() override;
    Audio& audio() override { return _audio; }
    Language language() const override;
    int dotsPerInch() const override;
    void openUrl(const std::string& url) override;
    std::optional<std::int64_t> wallClock() const override;

private:
    std::optional<InputEvent> translate(const SDL_Event& event);
    std::optional<InputEvent> pressFinger(Vec2 mouse);
    std::optional<InputEvent> liftFinger(Vec2 mouse);
    std::optional<InputEvent> setInBackground(bool inBackground);
    Vec2 toPicture(Vec2 mouse) const;

    Options _options;
    std::unique_ptr<GlWindow> _window;
    SdlAudio _audio;
    Size _screenSize;
    /// Pixels of the display for each pixel of an ordinary monitor.
    float _density = 1;
    bool _fingerDown = false;
    bool _inBackground = false;
};

}  // namespace engine
