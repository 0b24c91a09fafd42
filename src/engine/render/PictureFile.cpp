/*
 * Reads pictures in two stages. Opening a file parses just enough of its header to learn the size
 * and refuses what is missing, unknown or too large. Decoding comes later, on any thread, and
 * turns the file into premultiplied pixels, once, under a lock. A file that proves damaged by then
 * gives an empty bitmap, and the size promised at opening never changes.
 */
#include "engine/render/PictureFile.h"

#include <SDL_image.h>

#include <cstring>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/files/DataFiles.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

constexpr std::uint32_t kPngSignature = 0x89504E47;
constexpr std::streamoff kPngSizeOffset = 16;
constexpr std::uint32_t kJpegSignature = 0xFFD8;

std::uint32_t readBigEndian(std::istream& file, int bytes) {
    // At the end of the file `get` yields bytes of 0xFF and the stream fails, so callers must
    // check the stream before they rely on the value.
    std::uint32_t value = 0;
    while (bytes-- > 0) value = value << 8U | static_cast<std::uint8_t>(file.get());
    return value;
}

float readSide(std::istream& file, int bytes) { return static_cast<float>(readBigEndian(file, bytes)); }

std::optional<Size> readJpegSize(std::istream& file) {
    // The baseline, extended and progressive frame headers.
    constexpr std::uint32_t kFirstFrameMarker = 0xFFC0;
    constexpr std::uint32_t kLastFrameMarker = 0xFFC2;
    while (file) {
        const std::uint32_t marker = readBigEndian(file, 2);
        const std::uint32_t length = readBigEndian(file, 2);
        // The length counts its own two bytes, so one below 2 is invalid and would wrap around in
        // the subtraction below.
        if (marker >> 8U != 0xFF || length < 2) break;
        if (marker >= kFirstFrameMarker && marker <= kLastFrameMarker) {
            // One byte of sample precision comes first, then the height, and only then the width.
            const float height = readSide(file.ignore(1), 2);
            return Size{readSide(file, 2), height};
        }
        file.ignore(length - 2);
    }
    return std::nullopt;
}

std::optional<Size> readSize(std::istream& file) {
    if (readBigEndian(file, 4) == kPngSignature)
        return Size{readSide(file.seekg(kPngSizeOffset), 4), readSide(file, 4)};
    if (readBigEndian(file.seekg(0), 2) == kJpegSignature) return readJpegSize(file);
    return std::nullopt;
}

/// The decoder does not notice the end of a PNG file: it takes the last chunk again, for ever.
bool isPngCutShort(const std::filesystem::path& location) {
    constexpr std::streamoff kFirstChunkOffset = 8;
    constexpr std::streamsize kChecksumBytes = 4;
    constexpr std::uint32_t kEndChunk = 0x49454E44;
    std::ifstream file(location, std::ios::binary);
    if (readBigEndian(file, 4) != kPngSignature) return false;
    for (file.seekg(kFirstChunkOffset); file;) {
        const std::streamsize length = readBigEndian(file, 4);
        if (readBigEndian(file, 4) == kEndChunk) return false;
        // A chunk is its length, type, data and checksum. For 13 bytes of data, 17 are skipped to
        // reach the next length.
        file.seekg(length + kChecksumBytes, std::ios::cur);
    }
    return true;
}

bool isSane(float side) { return side >= 1 && side <= kLargestBitmapSide; }

Surface loadAsRgba(const std::filesystem::path& location) {
    // Left to the first load, the set-up of the decoders could run on two threads at once.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    Surface surface(IMG_Load(location.c_str()));
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    return Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

Bitmap toBitmap(const SDL_Surface& rgba) {
    Bitmap bitmap(rgba.w, rgba.h);
    for (int y = 0; y < rgba.h; ++y) {
        // Copied row by row, since a surface may have padding at the end of its rows.
        std::memcpy(&bitmap.at(0, y), rowOf(rgba, y), rgba.w * sizeof(Pixel));
    }
    for (Pixel& pixel : bitmap.values) {
        const auto [red, green, blue, alpha] = pixel;
        // Opaque pixels stay as they are. At alpha 128 a red of 200 becomes 100.
        if (alpha != 255) pixel = alpha == 0 ? Pixel{} : premultiplied(red, green, blue, alpha);
    }
    return bitmap;
}

}  // namespace

std::shared_ptr<PictureFile> PictureFile::open(const std::string& path) {
    const auto refuse = [&path](std::string_view fault) {
        reportBadFile(path, fault);
        return nullptr;
    };
    const std::optional<std::filesystem::path> location = dataFiles().locate(path);
    if (!location) return refuse("the file is missing");

    std::ifstream file(*location, std::ios::binary);
    const std::optional<Size> size = readSize(file);
    // A stream that failed means the header ended early, so the size cannot be used.
    if (!size || !file) return refuse("it is no PNG or JPEG picture");
    if (!isSane(size->width) || !isSane(size->height)) {
        return refuse(formatted("a picture cannot measure %.0f x %.0f", size->width, size->height));
    }
    return std::make_shared<PictureFile>(path, *location, *size);
}

PictureFile::PictureFile(std::string path, std::filesystem::path location, Size size)
    : _path(std::move(path)), _location(std::move(location)), _size(size) {}

void PictureFile::decode() {
    // A second caller waits here until the first has finished, then finds the work done.
    const std::scoped_lock lock(_decoding);
    if (_decoded) return;
    _pixels = readPixels();
    // Set after the pixels are stored, so whoever sees it true can count on them. It is set after
    // a failed read too, so a damaged file is not tried again.
    _decoded = true;
}

Bitmap PictureFile::takePixels() {
    decode();
    // Moves the pixels out, so they can be taken once; `decode` will not read them again.
    return std::move(_pixels);
}

Bitmap PictureFile::readPixels() const {
    const auto refuse = [this](const char* fault) {
        reportBadFile(_path, formatted("the picture is damaged (%s)", fault));
        return Bitmap();
    };
    if (isPngCutShort(_location)) return refuse("it is cut short");
    const Surface surface = loadAsRgba(_location);
    if (!surface) return refuse(IMG_GetError());
    const Size size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    // The size was given out at opening, so a file replaced since then by one of another size is
    // refused.
    return size == _size ? toBitmap(*surface) : refuse("its size has changed");
}

}  // namespace engine
