/*
 * Turns a level drawn in text into the XML of a tile map. Each row is cut into tiles, each tile is
 * looked up as a sign or a full name, and its place in one ordered list of names becomes the id in
 * the layer. Objects and properties are written next to the layers, and `writeTo` stores the
 * result under the level's file name. The order of the name list is therefore the heart of it: a
 * name moved or inserted there shifts the ids of those after it.
 */
#include "support/LevelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>

#include "engine/base/Log.h"

using engine::formatted;

namespace {

constexpr int kTileSize = 64;

// A tile that is not a key here is taken as a full name, so new signs must not equal an existing
// name.
const std::map<std::string, std::string> kSigns{
    {"R", "normal1"},        {"O", "normal2"},         {"G", "normal3"},      {"B", "normal4"},
    {"Y", "normal5"},        {"P", "normal6"},         {"?", "random"},       {".", "nothing"},
    {"#", "null"},           {"*", "5xiao"},           {"1", "yanShi1"},      {"2", "yanShi2"},
    {"3", "yanShi3"},        {"4", "yanShi4"},         {"5", "yanShi5"},      {"N", "nut"},
    {"L", "yeZi"},           {"V", "bingDu"},          {"A", "animal"},       {"=", "boLi1"},
    {"-", "boLi2"},          {"x", "stateLock"},       {"^", "blockStickUp"}, {"v", "blockStickDown"},
    {"<", "blockStickLeft"}, {">", "blockStickRight"},
};

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// In the order of their tile ids.
std::vector<std::string> tileNames() {
    // Ids count from 0, so "nothing" is 0 and "boLi1" is 10. Six kinds of six colours follow from
    // 11 to 46, with "normal1" at 41, and "nut" comes next at 47.
    std::string names =
        "nothing stateLock 5xiao bingDu bingDuQi blockStickUp blockStickLeft blockStickDown blockStickRight boLi2 "
        "boLi1";
    for (const std::string kind : {"bombNormal", "horNormal", "rangeNormal", "shenMiNormal", "vecNormal", "normal"}) {
        for (int color = 1; color <= 6; ++color) {
            names += formatted(" %s%d%s", kind.c_str(), color, kind == "bombNormal" ? "_timer5" : "");
        }
    }
    return wordsOf(names + " nut yanShi1 yanShi2 yanShi3 yanShi4 yanShi5 yeZi null random chongLuan chongZi" +
                   " colorBall animal");
}

std::vector<std::string> tilesOf(const std::string& row) {
    // One blank anywhere makes the whole row words. A lone "horNormal1" would be read as ten
    // signs, so a board one column wide needs a blank beside such a word.
    if (row.find(' ') != std::string::npos) return wordsOf(row);
    std::vector<std::string> signs;
    for (const char sign : row) signs.emplace_back(1, sign);
    return signs;
}

// "R" becomes "normal1" and then 41. An unknown tile fails the test but does not stop it, and the
// id returned is one past the last.
std::ptrdiff_t tileId(const std::string& tile) {
    static const std::vector<std::string> kNames = tileNames();
    const auto found = std::ranges::find(kNames, kSigns.contains(tile) ? kSigns.at(tile) : tile);
    EXPECT_NE(found, kNames.end()) << "there is no tile " << tile;
    return found - kNames.begin();
}

std::string sizeXml(const LevelFixture::Rows& rows) {
    // The width comes from the first row alone, so all rows must have as many tiles as that one.
    return formatted(R"(width="%zu" height="%zu")", rows.empty() ? 0 : tilesOf(rows.front()).size(), rows.size());
}

std::string layerXml(const char* name, const LevelFixture::Rows& rows) {
    if (rows.empty()) return {};
    std::string ids;
    for (const std::string& row : rows) {
        // The comma goes before each id except the first of the layer, also across rows: "RG"
        // above "BY" gives 41,43,44,45.
        for (const std::string& tile : tilesOf(row)) ids += (ids.empty() ? "" : ",") + std::to_string(tileId(tile));
    }
    return formatted(R"(<layer name="%s" %s><data encoding="csv">)", name, sizeXml(rows).c_str()) + ids +
           "</data></layer>";
}

std::string propertiesXml(const LevelFixture::Properties& properties) {
    std::string xml = "<properties>";
    for (const auto& [name, value] : properties) {
        // Names and values are written as they stand, so they must not contain quotes or other
        // characters special to XML.
        xml += formatted(R"(<property name="%s" value="%s"/>)", name.c_str(), value.c_str());
    }
    return xml + "</properties>";
}

std::string groupXml(const std::string& name, const std::vector<LevelFixture::Object>& objects) {
    std::string xml = formatted(R"(<objectgroup name="%s">)", name.c_str());
    for (const auto& [slot, properties] : objects) {
        // Objects are placed in pixels: row 1, column 2 becomes x 128 and y 64.
        xml += formatted(R"(<object x="%d" y="%d" width="%d" height="%d">)", slot.col * kTileSize, slot.row * kTileSize,
                         kTileSize, kTileSize);
        xml += propertiesXml(properties) + "</object>";
    }
    return xml + "</objectgroup>";
}

}  // namespace

std::vector<LevelFixture::Object> LevelFixture::conveyor(const std::vector<Slot>& slots) {
    std::vector<Object> nodes;
    for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
        const Slot next = slots[(i + 1) % count];
        // Adding the count first keeps the unsigned index from wrapping below zero: with four
        // slots, the one before slot 0 is (0 + 4 - 1) % 4 = 3. A single slot is its own neighbour
        // on both sides, and both start and end. With no slots the loop does not run, so nothing
        // is divided by zero.
        const Slot previous = slots[(i + count - 1) % count];
        nodes.push_back({slots[i],
                         {{"nextRow", std::to_string(next.row)},
                          {"nextCol", std::to_string(next.col)},
                          {"preRow", std::to_string(previous.row)},
                          {"preCol", std::to_string(previous.col)},
                          {"isStart", i == 0 ? "true" : "false"},
                          {"isEnd", i + 1 == count ? "true" : "false"}}});
    }
    return nodes;
}

std::string LevelFixture::toTmx() const {
    // The map takes its size from the board, while each layer states the size of its own rows.
    std::string xml = formatted(R"(<map version="1.0" orientation="orthogonal" %s tilewidth="%d" tileheight="%d">)",
                                sizeXml(board).c_str(), kTileSize, kTileSize);
    xml += propertiesXml(properties) + layerXml("bgLayer", glass) + layerXml("layer", board) +
           layerXml("blockLayer", bars) + layerXml("stateLayer", locks);
    for (const auto& [name, group] : objects) xml += groupXml(name, group);
    return xml + "</map>";
}

void LevelFixture::writeTo(const ScratchFolder& data, int number) const {
    data.write(formatted("level/level%d.tmx", number), toTmx());
}
