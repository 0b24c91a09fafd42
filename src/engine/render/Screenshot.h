#pragma once

#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

/// Draws the frame of an off-screen run and reads it back. Empty without a GL context.
[[nodiscard]] Bitmap captureFrame();

/// As an opaque PNG picture. A failure is logged.
[[nodiscard]] bool savePicture(Bitmap picture, const std::string& pngPath);

/// Draws the frame and saves it.
[[nodiscard]] bool saveScreenshot(const std::string& pngPath);

}  // namespace engine
