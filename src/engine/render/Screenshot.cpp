/*
 * Has a frame drawn on demand, copies it from GL into a bitmap with the top row first, and writes
 * it as a PNG. `saveScreenshot` chains the two steps, and an empty bitmap from the capture ends it
 * before anything is written.
 */
#include "engine/render/Screenshot.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/render/Surface.h"

namespace engine {

Bitmap captureFrame() {
    if (!runtime().draw()) return {};
    const Rect viewport = renderer().viewport();
    Bitmap frame(static_cast<int>(viewport.size.width), static_cast<int>(viewport.size.height));
    glReadPixels(static_cast<GLint>(viewport.left()), static_cast<GLint>(viewport.bottom()), frame.width, frame.height,
                 GL_RGBA, GL_UNSIGNED_BYTE, frame.values.data());
    // GL counts rows from the bottom.
    for (int y = 0; y < frame.height / 2; ++y) {
        // With a height of 5, rows 0 and 4 and then 1 and 3 trade places, and row 2 stays where it
        // is.
        Pixel* row = &frame.at(0, y);
        std::swap_ranges(row, row + frame.width, &frame.at(0, frame.height - 1 - y));
    }
    return frame;
}

bool savePicture(Bitmap picture, const std::string& pngPath) {
    const int pitch = picture.width * static_cast<int>(sizeof(Pixel));
    // This surface borrows the pixels of `picture`, which as a parameter lives until the function
    // returns.
    const Surface rgba(SDL_CreateRGBSurfaceWithFormatFrom(picture.values.data(), picture.width, picture.height, 32,
                                                          pitch, SDL_PIXELFORMAT_RGBA32));
    // RGB24 has no alpha channel, which is what makes the file opaque.
    const Surface rgb(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (rgb && IMG_SavePNG(rgb.get(), pngPath.c_str()) == 0) return true;

    logWarning("cannot save the screenshot %s: %s", pngPath.c_str(), IMG_GetError());
    return false;
}

bool saveScreenshot(const std::string& pngPath) {
    Bitmap frame = captureFrame();
    return !frame.isEmpty() && savePicture(std::move(frame), pngPath);
}

}  // namespace engine
