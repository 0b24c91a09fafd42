/*
 * Describes the wanted font as a fontconfig pattern, by family or by character, and takes the file
 * of the closest match. The configuration is loaded at the first search and kept for later ones.
 */
#include "engine/text/SystemFonts.h"

namespace engine {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using CharSet = std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)>;

}  // namespace

std::optional<FontFile> SystemFonts::named(const std::string& family) {
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    return bestMatch(*wanted);
}

std::optional<FontFile> SystemFonts::having(char32_t character) {
    const CharSet characters(FcCharSetCreate(), FcCharSetDestroy);
    FcCharSetAddChar(characters.get(), character);
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
    return bestMatch(*wanted);
}

std::optional<FontFile> SystemFonts::bestMatch(FcPattern& wanted) {
    if (!_config) _config.reset(FcInitLoadConfigAndFonts());
    if (!_config) return std::nullopt;

    FcPatternAddBool(&wanted, FC_OUTLINE, FcTrue);
    // Both substitutions have to come before `FcFontMatch`, which expects a pattern already filled
    // in with the configured rules and the defaults.
    FcConfigSubstitute(_config.get(), &wanted, FcMatchPattern);
    FcDefaultSubstitute(&wanted);
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(_config.get(), &wanted, &result), FcPatternDestroy);

    // Points into memory that `match` owns, so it is good only while `match` lives.
    FcChar8* location = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &location) != FcResultMatch) return std::nullopt;
    FontFile file{reinterpret_cast<const char*>(location)};
    // A font collection holds several faces in one file, and the index tells which of them
    // matched.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    return file;
}

}  // namespace engine
