#pragma once

namespace engine {

enum class PixelFormat { Rgba8888, Rgba4444 };

}  // namespace engine
