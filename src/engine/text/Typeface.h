#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/text/Coverage.h"

namespace engine {

struct FontFile {
    std::filesystem::path location;
    /// Of the face within a collection.
    int index = 0;

    friend bool operator<(const FontFile& a, const FontFile& b) {
        return a.location != b.location ? a.location < b.location : a.index < b.index;
    }
};

/// One face of an outline font. Its measures are in ems, so text is laid out alike on every screen.
class Typeface final {
public:
    /// The shape of a run of text, and where in it the pen started on the baseline.
    struct Imprint {
        Coverage shape;
        int penX = 0;
        int penY = 0;
    };

    /// Null for a file that is no outline font.
    [[nodiscard]] static std::unique_ptr<Typeface> open(const FontFile& file);

    bool has(char32_t character) const;
    float ascent() const;
    float lineHeight() const;
    float widthOf(std::u32string_view text) const;
    Imprint print(std::u32string_view text, float pixelsPerEm);

private:
    struct Closer {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };

    std::unique_ptr<TTF_Font, Closer> _measuring;
    /// Resized for each text that it prints.
    std::unique_ptr<TTF_Font, Closer> _printing;
    int _printingPoints = 0;
};

}  // namespace engine
