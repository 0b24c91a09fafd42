#pragma once

#include <iomanip>
#include <sstream>

#include "data/Slot.h"
#include "engine/base/Geometry.h"
#include "playtest/CommandLine.h"

namespace playtest {

/// Reads a line of a script as typed values. A word with blanks in it stands in double quotes.
class Words final {
public:
    explicit Words(const std::string& line) : _line(line) {}

    /// After a word that is missing or of another type, the value means nothing and `fitsExactly` is false.
    template <class T>
    T next() {
        if constexpr (std::is_same_v<T, std::string>) {
            std::string word;
            _line >> std::quoted(word);
            return word;
        } else if constexpr (std::is_same_v<T, engine::Vec2>) {
            return {next<float>(), next<float>()};
        } else if constexpr (std::is_same_v<T, Slot>) {
            return {next<int>(), next<int>()};
        } else if constexpr (std::is_same_v<T, bool>) {
            return require(parseBool(next<std::string>()));
        } else {
            return require(engine::parseNumber<T>(next<std::string>()));
        }
    }

    /// Whether a word is left to read.
    bool hasMore() { return !_line.eof() && !(_line >> std::ws).eof(); }

    /// Every word has been read, and was what was asked for.
    bool fitsExactly() {
        std::string extra;
        return _line && !(_line >> extra);
    }

private:
    template <class T>
    T require(std::optional<T> value) {
        if (!value) _line.setstate(std::ios::failbit);
        return value.value_or(T{});
    }

    std::istringstream _line;
};

}  // namespace playtest
