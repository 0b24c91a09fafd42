/*
 * Looks up texts, pictures, ui entries and effects by id and by key after starting the services in
 * a chosen language, and checks what comes back when a language, a table or an entry is absent. A
 * restart selects the language, so a value to be compared across languages is read before the next
 * restart. The tests of misses also take the log, since some misses are reported and others are
 * silent.
 */
#include <set>

#include "core/GAMESoundMapping.h"
#include "core/ResourceKeys.h"
#include "data/Shorthands.h"
#include "engine/files/DataFiles.h"
#include "support/ServicesTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using ResourceTest = ServicesTest;

// A sample of the text table in use, by which two languages can be told apart.
std::string failureText() { return resources().getResText(TXT_PURCHASE_FAIL).asText(); }

TEST_F(ResourceTest, EveryLanguageHasFullTablesOfItsOwn) {
    std::set<std::string> translations;
    for (const char* code : {"en", "zh", "ru", "es", "pt", "de", "fr", "ja", "ko"}) {
        restartOn({.language = languageOfCode(code)});
        translations.insert(failureText());
        EXPECT_THAT(resources().getResImgPath(IMG_WIN_YOUWIN), HasSubstr("win_youwin"));
        // The last key of a table is looked up because a table that is too short would lack just
        // that entry.
        EXPECT_THAT(resources().getResUi(GAME_RES_UI_KEYS.back()).asText(), HasSubstr("youownedcoins"));
        EXPECT_THAT(resources().getResEffect(GAME_RES_EFFECT_KEYS.back()).asText(), HasSubstr("yanhua_2"));
        EXPECT_NE(resources().getResText(GAME_RES_TXT_KEYS.back()).asText(), "");
    }
    // A language that fell back on another's texts would repeat a string and leave fewer than nine
    // in the set.
    EXPECT_EQ(translations.size(), 9);
}

TEST_F(ResourceTest, EverySoundHasItsFile) {
    for (auto id = SOUND_MUSIC_FAIL; id <= SOUND_EFFECT_STAR3; id = nthId(id, 1)) {
        EXPECT_TRUE(dataFiles().locate(GAMESoundMapping::getSoundPath(id))) << id;
    }
}

TEST_F(ResourceTest, EnglishStandsInForALanguageOrForOneOfItsTables) {
    const std::string english = failureText();
    const std::string englishPicture = resources().getResImgPath(IMG_PLAY_TEXT_GOOD);
    restartOn({.language = Language::Italian});
    EXPECT_EQ(failureText(), english);

    // The Korean text table is there but empty, so its texts come from English while its pictures
    // stay Korean: each table falls back by itself.
    _data.write("xml/text_ko.xml", "<plist><array/></plist>");
    restartOn({.language = Language::Korean});
    EXPECT_EQ(failureText(), english);
    EXPECT_NE(resources().getResImgPath(IMG_PLAY_TEXT_GOOD), englishPicture);
}

TEST_F(ResourceTest, AKeyFindsTheEntryOfItsId) {
    // Comparing addresses shows that key and id lead to the same entry, not merely to equal texts.
    EXPECT_EQ(&resources().getResText("text_record"), &resources().getResText(static_cast<GAME_RES_TXT_ID>(13)));
    EXPECT_EQ(&resources().getResUi("map_03_csb"), &resources().getResUi(static_cast<GAME_RES_UI_ID>(34)));
    EXPECT_TRUE(resources().getResUi("unknown").isNull());
    // An unknown ui key gives a null entry silently, whereas an unknown ui id or text key is
    // logged.
    EXPECT_THAT(_log.take(), IsEmpty());
}

TEST_F(ResourceTest, AMissIsLoggedAndGivesSomethingHarmless) {
    // The sprite itself must exist even on a miss, as its texture is asked for without a check.
    EXPECT_EQ(resources().getSprite(IMG_NONE)->texture(), nullptr);
    EXPECT_TRUE(resources().getResUi(static_cast<GAME_RES_UI_ID>(100)).isNull());
    EXPECT_TRUE(resources().getResText("unknown").isNull());
    EXPECT_THAT(_log.take(), ElementsAre("can not create sprite! resID = -1", "can not find ui resID = 100",
                                         "can not find text keyName = unknown"));
}

}  // namespace
