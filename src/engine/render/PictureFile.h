#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// A PNG or JPEG file, decoded once by whichever thread gets to it first.
class PictureFile final {
public:
    /// Reads the header only. Null, with the fault logged, for a file that is missing or no picture.
    [[nodiscard]] static std::shared_ptr<PictureFile> open(const std::string& path);

    PictureFile(std::string path, std::filesystem::path location, Size size);

    Size size() const { return _size; }
    /// Returns when the pixels are there. Any thread may call it.
    void decode();
    bool isDecoded() const { return _decoded; }
    /// Empty, with the fault logged, when the file is damaged.
    Bitmap takePixels();

private:
    Bitmap readPixels() const;

    const std::string _path;
    const std::filesystem::path _location;
    const Size _size;
    std::mutex _decoding;
    std::atomic<bool> _decoded = false;
    Bitmap _pixels;
};

}  // namespace engine
