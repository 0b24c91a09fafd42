#pragma once

#include <map>
#include <unordered_map>

#include "engine/platform/Language.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/SystemFonts.h"
#include "engine/text/Typeface.h"

namespace engine {

/// The fonts in use, each opened once, when it is first needed.
class Fonts final {
public:
    /// Letters that a label's font lacks are set in a face drawn for the language, where it has one.
    explicit Fonts(Language language);
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    /// Of the device, which also decides where lines may end.
    Language language() const { return _language; }

    /// By data path or system font name. The platform's default stands in for a bad file, which is logged once; null
    /// only when there is no font at all.
    Typeface* typeface(const std::string& font);
    /// `preferred` if it has the character or no other has; else the language's own face, else a system font. A
    /// language whose punctuation differs from the Latin one, such as Japanese with its ellipsis in the middle of the
    /// line, takes its own face's even where `preferred` has the mark.
    Typeface& typefaceFor(char32_t character, Typeface& preferred);
    /// Null, with the fault logged once, for a bad font.
    const BitmapFont* bitmapFont(const std::string& path);

private:
    Typeface* open(const std::optional<FontFile>& file);
    Typeface* openDataFile(const std::string& path);
    Typeface* ownFace();
    bool setsOwnPunctuation(char32_t character) const;
    Typeface* findSubstitute(char32_t character);

    Language _language;
    SystemFonts _system;
    std::map<FontFile, std::unique_ptr<Typeface>> _opened;
    std::unordered_map<std::string, Typeface*> _byName;
    std::optional<Typeface*> _ownFace;
    std::unordered_map<char32_t, Typeface*> _substitutes;
    std::unordered_map<std::string, std::optional<BitmapFont>> _bitmapFonts;
};

Fonts& fonts();

}  // namespace engine
