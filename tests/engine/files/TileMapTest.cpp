/*
 * Checks the reader of TMX tile maps with small maps put together from strings. mapOf() and
 * mapWithTiles() wrap the part under test in a valid map of 2 x 2 tiles, so a layer needs four
 * ids. On failure loadTileMap() returns no map and hands a fault text to its caller, who decides
 * what to do with it.
 */
#include "engine/BadFileTest.h"
#include "engine/files/DataFiles.h"
#include "engine/files/TileMap.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Pair;

std::string mapOf(const std::string& content) {
    return R"(<map width="2" height="2" tilewidth="70" tileheight="70"><tileset firstgid="1" source="a.tsx"/>)" +
           content + "</map>";
}

std::string mapWithTiles(const std::string& attributes, const std::string& text) {
    // The attributes land inside the <data> tag and choose the encoding; without them the content
    // is one <tile> element per cell.
    return mapOf(R"(<layer name="layer" width="2" height="2"><data )" + attributes + ">" + text + "</data></layer>");
}

constexpr const char* kCsv = R"(encoding="csv")";
constexpr const char* kBase64 = R"(encoding="base64")";
constexpr const char* kZlib = R"(encoding="base64" compression="zlib")";
constexpr const char* kGzip = R"(encoding="base64" compression="gzip")";

class TileMapTest : public BadFileTest {
protected:
    TileMap load(const std::string& bytes) {
        _data.write("map.tmx", bytes);
        std::string fault;
        const std::optional<TileMap> map = loadTileMap("map.tmx", fault);
        EXPECT_EQ(fault, "");
        // After a fault, which has already failed the test above, the caller still gets an empty
        // map to look at.
        return map.value_or(TileMap{});
    }
};

TEST_F(TileMapTest, EveryEncodingGivesTheSameIdsWithoutFlipBits) {
    // 2147483650 is 2^31 + 2. TMX uses the top bit of an id as a flip flag, so the tile that
    // remains is 2. A <tile> without a gid counts as 0, an empty cell.
    const std::string maps[] = {
        mapWithTiles(kCsv, "\n1,2147483650,\n0,59\n"),
        mapWithTiles(kBase64, "\n   AQAAAAIAAIAAAAAAOwAAAA==\n  "),
        mapWithTiles(kZlib, "eJxjZGBgYGJgaABSDNZADAAFpAC/"),
        mapWithTiles(kGzip, "H4sIAAAAAAACA2NkYGBgYmBoAFIM1kAMALQ7l+8QAAAA"),
        mapWithTiles("", R"(<tile gid="1"/><tile gid="2147483650"/><tile/><tile gid="59"/>)"),
    };
    for (const std::string& bytes : maps) {
        const TileMap map = load(bytes);
        // An assertion that ends the test, since the next line dereferences the layer.
        ASSERT_TRUE(map.layer("layer")) << bytes;
        EXPECT_THAT(map.layer("layer")->tileIds, ElementsAre(1, 2, 0, 59)) << bytes;
    }
}

TEST_F(TileMapTest, ObjectsAreMeasuredUpwardToTheirBottomEdge) {
    const TileMap map = load(mapOf(R"(
        <properties><property name="move" type="int" value="20"/><property name="note">two
lines</property></properties>
        <objectgroup name="path1">
          <object x="70" y="0" width="70" height="70">
            <properties><property name="isEnd" value="true"/></properties>
          </object>
          <object gid="3" x="0.5" y="140" width="70" height="70"/>
        </objectgroup>)"));
    // A property's value may stand in its attribute or, as for "note", in the text of the element,
    // where the line feed is kept.
    EXPECT_THAT(map.properties, ElementsAre(Pair("move", "20"), Pair("note", "two\nlines")));
    ASSERT_TRUE(map.objectGroup("path1"));
    const std::vector<TileObject>& objects = map.objectGroup("path1")->objects;
    // The map is 2 * 70 = 140 high. The object's top is at y = 0 from above and it is 70 high, so
    // its bottom edge lies 140 - 0 - 70 = 70 above the bottom of the map.
    EXPECT_EQ(objects.at(0).position, (Vec2{70, 70}));
    EXPECT_THAT(objects.at(0).properties, ElementsAre(Pair("isEnd", "true")));
    // For an object with a gid, TMX gives the y of the bottom edge itself. The height is not
    // subtracted again, and 140 - 140 = 0.
    EXPECT_EQ(objects.at(1).position, (Vec2{0.5F, 0}));
}

TEST_F(TileMapTest, ABadMapHandsItsFaultToTheCaller) {
    const std::string bomb = "eNrtwTEBAAAAwqD1T20ND6AAAAAAAAAAAAAAAAAAAAAAAAAAeDBOIAAB";
    // Sizes are refused at both ends, two billion columns as well as a tile height of 0, and the
    // fault names the attribute. Three ids for four cells are decoded and then counted, whereas a
    // negative id already fails to decode.
    expectRefused(
        {
            {"<map><layer>", "bad XML"},
            {"<plist/>", "not <map>"},
            {R"(<map width="2000000000" height="2" tilewidth="70" tileheight="70"/>)", "width"},
            {R"(<map width="2" height="2" tilewidth="70" tileheight="0"/>)", "tileheight"},
            {R"(<map infinite="1"/>)", "infinite"},
            {mapWithTiles(kCsv, "1,2,3"), "3 tiles instead of 4"},
            {mapWithTiles(kCsv, "1,2,-3,4"), "cannot be decoded"},
            {mapWithTiles(kBase64, "AQAA*"), "cannot be decoded"},
            {mapWithTiles(kZlib, "eJxjZGBg"), "cannot be decoded"},
            {mapWithTiles(kZlib, bomb), "cannot be decoded"},
            {mapOf(R"(<objectgroup name="path1"><object x="nan"/></objectgroup>)"), "\"path1\" has a bad x"},
        },
        [](const std::string& path) {
            std::string fault;
            EXPECT_FALSE(loadTileMap(path, fault));
            // The loader only hands the fault back, so it is reported here, as a caller would do
            // it.
            reportBadFile(path, fault);
        });
}

}  // namespace
}  // namespace engine
