/*
 * Checks the readers of property lists, JSON files and points written as text, mostly with faulty
 * input. Bad documents go to expectRefused() with a part of the expected message and a function
 * that loads the given path. They fail in different ways: a property list becomes null, a JsonFile
 * answers in verify(), and parsePoint() returns no value.
 */
#include "engine/BadFileTest.h"
#include "engine/files/JsonFile.h"
#include "engine/files/PointText.h"
#include "engine/files/PropertyList.h"

namespace engine {
namespace {

using DataFormatsTest = BadFileTest;

TEST_F(DataFormatsTest, APropertyListKeepsItsShapeAndItsTexts) {
    _data.write("list.xml", R"(<?xml version="1.0"?><!DOCTYPE plist><plist version="1.0"><dict>
        <key>words</key><array><string>Größe &amp; more</string><string> </string><string/></array>
        <key>speed</key><real>-1.5</real><key>count</key><integer>12</integer><key>on</key><true/></dict></plist>)");
    const Value root = loadPropertyList("list.xml");

    std::vector<std::string> words;
    for (const Value& word : root["words"].asArray()) words.push_back(word.asText());
    // An entity, a lone space and an empty element must all survive; trimming the texts would lose
    // the space.
    EXPECT_THAT(words, testing::ElementsAre("Größe & more", " ", ""));
    EXPECT_EQ(root["speed"].asNumber(), -1.5);
    EXPECT_EQ(root["count"].asText(), "12");
    // A boolean can be read as text too and gives the name of its element.
    EXPECT_EQ(root["on"].asText(), "true");
    // Looking up an absent key gives null, and a further lookup in that null is allowed.
    EXPECT_TRUE(root["absent"]["deeper"].isNull());
}

TEST_F(DataFormatsTest, ABadPropertyListIsNull) {
    // C's number parser accepts "inf", but a property list must not. The 100,000 nested arrays are
    // well formed and refused for their depth alone.
    expectRefused(
        {
            {"<plist><array></plist>", "bad XML"},
            {"<plist/>", "exactly one value"},
            {"<plist><dict><key>a</key></dict></plist>", "\"a\" has no value"},
            {"<plist><dict><string>a</string><true/></dict></plist>", "where a <key> belongs"},
            {"<plist><real>inf</real></plist>", "not a number"},
            {"<plist><colour/></plist>", "<colour>"},
            {"<plist>" + repeated("<array>", 100'000) + repeated("</array>", 100'000) + "</plist>", "too deeply"},
        },
        [](const std::string& path) { EXPECT_TRUE(loadPropertyList(path).isNull()); });
}

TEST_F(DataFormatsTest, JsonNamesTheFirstFaultyPlace) {
    // In the first document both the second and the third step are faulty, and only steps[1] is
    // named. 1e30 is a whole number, so it is refused for its range and not for its form.
    expectRefused(
        {
            {R"({"steps": [{"id": 1}, {"id": "2"}, {}]})", "steps[1].id must be a number"},
            {R"({"steps": [{}]})", "steps[0].id is missing"},
            {R"({"steps": [{"id": 1.5}]})", "must be a whole number"},
            {R"({"steps": [{"id": 1e30}]})", "must be from 1 to 32"},
            {R"({"steps": {}})", "steps must be a list"},
            {"[]", "the file must be an object"},
            {"{\"steps\": \"\xff\"}", "bad JSON"},
            {repeated("[", 1'000'000) + repeated("]", 1'000'000), "too deeply"},
        },
        [](const std::string& path) {
            JsonFile file(path);
            // The loop needs no checks of its own: it runs even if "steps" is no list or the file
            // could not be parsed, and verify() gives the result at the end.
            for (const Json& step : file.root()["steps"].items()) step["id"].integer(1, 32);
            EXPECT_FALSE(file.verify());
        });
}

TEST_F(DataFormatsTest, JsonLeavesAParseErrorToItsCaller) {
    _data.write("cut.json", "[1,");
    _data.write("whole.json", "[1]");
    EXPECT_NE(JsonFile("cut.json").parseError(), 0);
    EXPECT_NE(JsonFile("absent.json").parseError(), 0);
    EXPECT_EQ(JsonFile("whole.json").parseError(), 0);
    // Asking for the parse error, where 0 means success, logs nothing, whether the file is cut
    // short or absent.
    EXPECT_THAT(_log.take(), testing::IsEmpty());
}

TEST(PointTextTest, APointIsTwoFiniteNumbersInBraces) {
    EXPECT_EQ(parsePoint("{120,-40}"), (Vec2{120, -40}));
    EXPECT_EQ(parsePoint(" { 0.5 , +2 } "), (Vec2{0.5F, 2}));
    // 1e99 is well formed but beyond the range of a float, which ends near 3.4e38.
    for (const char* text : {"", "{}", "{,}", "1,2", "{1}", "{1,2,3}", "{1,2", "{1x,2}", "{nan,2}", "{1,1e99}"}) {
        EXPECT_EQ(parsePoint(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace engine
