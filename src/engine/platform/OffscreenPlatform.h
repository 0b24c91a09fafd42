#pragma once

#include <memory>

#include "engine/audio/SilentAudio.h"
#include "engine/platform/Platform.h"

namespace engine {

class GlWindow;

/// A machine without display, sound or player, whose input and clock are set by a program. It gets a GL context only
/// when something is drawn.
class OffscreenPlatform final : public Platform {
public:
    struct Options {
        Size screen{640, 960};
        Language language = Language::English;
        int dotsPerInch = 160;
        double clock = 1'800'000'000;
    };

    explicit OffscreenPlatform(const Options& options);
    ~OffscreenPlatform() override;

    /// Delivered in the next frame.
    void queueInput(const InputEvent& event) { _input.push_back(event); }
    void moveClock(double seconds) { _options.clock += seconds; }
    const std::vector<std::string>& openedUrls() const { return _openedUrls; }

    bool openWindow(const WindowRequest& request, const SurfaceFormat& format) override;
    Size screenSize() const override { return _options.screen; }
    std::vector<InputEvent> takeInput(bool wait) override;
    std::optional<Rect> beginDrawing() override;
    void present() override;
    SilentAudio& audio() override { return _audio; }
    Language language() const override { return _options.language; }
    int dotsPerInch() const override { return _options.dotsPerInch; }
    void openUrl(const std::string& url) override { _openedUrls.push_back(url); }
    std::optional<std::int64_t> wallClock() const override { return static_cast<std::int64_t>(_options.clock); }

private:
    Options _options;
    SurfaceFormat _format;
    std::unique_ptr<GlWindow> _window;
    SilentAudio _audio;
    std::vector<InputEvent> _input;
    std::vector<std::string> _openedUrls;
};

}  // namespace engine
