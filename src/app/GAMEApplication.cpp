#include "app/GAMEApplication.h"

#include "app/GAME.h"
#include "core/GAMESoundManage.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/platform/Runtime.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr Size kDesignSize{640, 960};
/// The colour bomb stands for the game on the desktop.
constexpr const char* kIconPicture = "images/game_cell_type_5xiao.png";
constexpr float kFrameInterval = 1.0F / 60;
/// Screens this coarse belong to devices with little memory.
constexpr int kLowDotsPerInch = 120;

}  // namespace

GAMEApplication::~GAMEApplication() {
    // There are no services when the window could not be opened.
    if (GAMESoundManage::hasInstance()) GAMESoundManage::getInstance()->stopMusic();
    audio().shutDown();
    GAME::GAMEEnd();
}

SurfaceFormat GAMEApplication::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GAMEApplication::onStart() {
    const WindowRequest window{.title = "TarvelLumbry", .frame = {720, 960}, .zoom = 0.7F, .icon = kIconPicture};
    if (!runtime().openView(window, kDesignSize)) return false;
    runtime().setFrameInterval(kFrameInterval);

    const int dotsPerInch = platform().dotsPerInch();
    logLine("dpi ===========> %d", dotsPerInch);
    if (dotsPerInch <= kLowDotsPerInch) textures().setPixelFormat(PixelFormat::Rgba4444);

    GAME::GAMEStart();
    return true;
}

void GAMEApplication::onBackground() {
    runtime().stopFrames();
    audio().pauseMusic();
}

void GAMEApplication::onForeground() {
    runtime().startFrames();
    if (GAMESoundManage::getInstance()->isMusicOn()) audio().resumeMusic();
}
