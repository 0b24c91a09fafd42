#pragma once

#include <string_view>

namespace engine {

enum class Language {
    English = 0,
    Chinese = 1,
    French = 2,
    Italian = 3,
    German = 4,
    Spanish = 5,
    Russian = 7,
    Korean = 8,
    Japanese = 9,
    Portuguese = 11
};

/// The language of a code such as "de" or "pt_BR"; English for one that the engine does not know.
Language languageOfCode(std::string_view code);

}  // namespace engine
