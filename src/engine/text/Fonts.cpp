/*
 * Finds a face for a name or a character and remembers each answer, failures included. `_opened`
 * owns the faces, while the other lookups hold bare pointers to them, which stay good until the
 * destructor clears it. A name falls back from the data file to the system's fonts and then to the
 * language's own face; a character tries the language's face before the system's.
 */
#include "engine/text/Fonts.h"

#include <algorithm>
#include <array>

#include "engine/files/DataFiles.h"

namespace engine {
namespace {

struct OwnFace {
    Language language;
    const char* path;
    /// Whether the marks of the punctuation block that the Latin face also has are set in this face; Korean writes
    /// them as Latin does.
    bool hasOwnPunctuation;
};

/// Each holds the glyphs that the language's texts take from it, in the weight of the Latin face.
constexpr std::array kOwnFaces{
    OwnFace{Language::Chinese, "fonts/zh.otf", true},
    OwnFace{Language::Japanese, "fonts/ja.otf", true},
    OwnFace{Language::Korean, "fonts/ko.otf", false},
};

/// Dashes, quotation marks, the ellipsis and their like.
bool isGeneralPunctuation(char32_t character) { return character >= U'\u2010' && character <= U'\u205E'; }

const OwnFace* ownFaceOf(Language language) {
    const auto* own = std::ranges::find(kOwnFaces, language, &OwnFace::language);
    return own != kOwnFaces.end() ? own : nullptr;
}

bool isDataPath(const std::string& font) { return font.find_first_of("/.") != std::string::npos; }

}  // namespace

Fonts::Fonts(Language language) : _language(language) { TTF_Init(); }

Fonts::~Fonts() {
    // The faces have to go before the library shuts down; left to the member's own destructor,
    // they would go after `TTF_Quit`.
    _opened.clear();
    TTF_Quit();
}

Typeface* Fonts::typeface(const std::string& font) {
    if (const auto known = _byName.find(font); known != _byName.end()) return known->second;
    Typeface* face = isDataPath(font) ? openDataFile(font) : nullptr;
    // A data path that failed to open is asked for as a family name too, which yields the
    // platform's default font.
    if (!face) face = open(_system.named(font));
    if (!face) face = ownFace();
    return _byName[font] = face;
}

Typeface& Fonts::typefaceFor(char32_t character, Typeface& preferred) {
    if (setsOwnPunctuation(character)) {
        if (Typeface* own = ownFace(); own && own->has(character)) return *own;
    }
    if (preferred.has(character)) return preferred;
    // The substitute depends on the character alone, not on `preferred`, so one entry serves every
    // label. A null entry records that no substitute was found and spares another search.
    const auto [entry, isNew] = _substitutes.try_emplace(character);
    if (isNew) entry->second = findSubstitute(character);
    return entry->second ? *entry->second : preferred;
}

Typeface* Fonts::findSubstitute(char32_t character) {
    if (Typeface* face = ownFace(); face && face->has(character)) return face;
    Typeface* face = open(_system.having(character));
    // The system offers its nearest match even when that lacks the character, so the face itself
    // is asked.
    return face && face->has(character) ? face : nullptr;
}

bool Fonts::setsOwnPunctuation(char32_t character) const {
    const OwnFace* own = ownFaceOf(_language);
    return own && own->hasOwnPunctuation && isGeneralPunctuation(character);
}

Typeface* Fonts::ownFace() {
    // An empty optional means not tried yet; a null pointer within it means that the language has
    // no face of its own or that it failed to open.
    if (!_ownFace) {
        const OwnFace* own = ownFaceOf(_language);
        _ownFace = own ? openDataFile(own->path) : nullptr;
    }
    return *_ownFace;
}

Typeface* Fonts::openDataFile(const std::string& path) {
    const std::optional<std::filesystem::path> location = dataFiles().locate(path);
    Typeface* face = location ? open(FontFile{*location}) : nullptr;
    if (!face) reportBadFile(path, location ? "it is no TrueType font" : "the file is missing");
    return face;
}

Typeface* Fonts::open(const std::optional<FontFile>& file) {
    if (!file) return nullptr;
    // Keyed by file, so two names that lead to the same file share one face. A file that failed
    // keeps its null entry and is not opened again.
    const auto [entry, isNew] = _opened.try_emplace(*file);
    if (isNew) entry->second = Typeface::open(*file);
    return entry->second.get();
}

const BitmapFont* Fonts::bitmapFont(const std::string& path) {
    const auto [entry, isNew] = _bitmapFonts.try_emplace(path);
    if (isNew) entry->second = loadBitmapFont(path);
    return entry->second ? &*entry->second : nullptr;
}

}  // namespace engine
