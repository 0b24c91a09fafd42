/*
 * Builds a font from its description one line at a time: `common` gives the line height, `page`
 * loads the texture and `char` adds a glyph. The page has to come before the characters, since
 * each glyph's area is checked against its size. The first bad line ends the loading, so a caller
 * gets a whole font or none.
 */
#include "engine/text/BitmapFont.h"

#include <charconv>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/files/DataFiles.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// A line such as `char id=48 x=0 y=0`.
class Record final {
public:
    explicit Record(std::string_view line) : _line(line) {}

    std::string_view kind() const { return _line.substr(0, _line.find(' ')); }
    /// Whether every number asked for so far was there.
    bool isSound() const { return _isSound; }

    // The space before the key and the `=` after it keep `x` from matching within `xoffset=`, and
    // the 2 skips both. A quoted value may hold spaces: `file="a b.png"` gives `a b.png`. A
    // missing key gives empty text.
    std::string_view text(const std::string& key) const {
        const std::size_t found = _line.find(" " + key + "=");
        if (found == std::string_view::npos) return {};
        const std::string_view rest = _line.substr(found + key.size() + 2);
        return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find(' '));
    }

    int integer(const std::string& key) {
        const std::string_view digits = text(key);
        int value = 0;
        // Empty text does not parse, so a missing key counts as a fault and gives 0. A fault
        // sticks, which lets callers read several numbers and ask `isSound` once.
        _isSound &= std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc{};
        return value;
    }

    float pixels(const std::string& key) {
        const auto value = static_cast<float>(integer(key));
        _isSound &= std::abs(value) <= kLargestBitmapSide;
        return value;
    }

private:
    std::string_view _line;
    bool _isSound = true;
};

bool addGlyph(BitmapFont& font, Record& record) {
    const BitmapGlyph glyph{
        {{record.pixels("x"), record.pixels("y")}, {record.pixels("width"), record.pixels("height")}},
        {record.pixels("xoffset"), record.pixels("yoffset")},
        record.pixels("xadvance")};
    font.glyphs[static_cast<char32_t>(record.integer("id"))] = glyph;
    // The page is tested first, as a `char` line may come before it. The glyph is already stored,
    // but a false result makes the loader drop the whole font.
    return record.isSound() && font.page && Rect{{}, font.page->size()}.contains(glyph.area);
}

}  // namespace

std::optional<BitmapFont> loadBitmapFont(const std::string& path) {
    const auto refuse = [&path](std::string_view fault) {
        reportBadFile(path, fault);
        return std::nullopt;
    };
    const std::optional<std::string> text = dataFiles().read(path);
    if (!text) return std::nullopt;

    BitmapFont font;
    std::istringstream lines(*text);
    int lineNumber = 1;
    for (std::string line; std::getline(lines, line); ++lineNumber) {
        Record record(line);
        if (record.kind() == "common") font.lineHeight = record.pixels("lineHeight");
        if (record.kind() == "page") {
            font.page = textures().load(std::filesystem::path(path).replace_filename(record.text("file")));
            if (!font.page) return std::nullopt;
        }
        const bool isSound = record.kind() == "char" ? addGlyph(font, record) : record.isSound();
        if (!isSound) return refuse(formatted("line %d has a number that is missing or out of range", lineNumber));
    }
    // Without a `common` line the height is still 0. The page needs no test here, as no glyph is
    // accepted without one.
    if (font.lineHeight <= 0 || font.glyphs.empty()) return refuse("it is no bitmap font");
    return font;
}

}  // namespace engine
