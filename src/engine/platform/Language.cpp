/*
 * Finds the language of a locale code in a table of two-letter codes.
 */
#include "engine/platform/Language.h"

#include <array>
#include <utility>

namespace engine {

Language languageOfCode(std::string_view code) {
    using enum Language;
    constexpr auto kCodes = std::to_array<std::pair<std::string_view, Language>>({{"zh", Chinese},
                                                                                  {"fr", French},
                                                                                  {"it", Italian},
                                                                                  {"de", German},
                                                                                  {"es", Spanish},
                                                                                  {"ru", Russian},
                                                                                  {"ko", Korean},
                                                                                  {"ja", Japanese},
                                                                                  {"pt", Portuguese}});
    for (const auto& [known, language] : kCodes) {
        // Only the part before the first separator counts: "pt_BR" is cut to "pt" and matches.
        // Without a separator, `find_first_of` returns npos and `substr` keeps the whole code.
        // Case matters, so "DE" finds nothing.
        if (code.substr(0, code.find_first_of("_-.")) == known) return language;
    }
    // Reached by "en" too, which the table leaves out, and by an empty code.
    return English;
}

}  // namespace engine
