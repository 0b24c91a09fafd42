/*
 * Follows saved values from their encoding to the settings store and back. The two codes are
 * tested by themselves first; then values are written through the saves and read after a restart,
 * while the settings beneath them are read or spoilt directly by key. The last test kills a child
 * process to show that a value reaches the store without an orderly exit.
 */
#include <sys/wait.h>

#include <csignal>

#include "core/Base64.h"
#include "core/ValueEncryption.h"
#include "engine/storage/SettingsStore.h"
#include "support/ServicesTest.h"

namespace {

using namespace engine;
using SaveTest = ServicesTest;

constexpr auto kSpareId = static_cast<GAME_SAVE_ID>(0);
// The key under which the settings hold SAVE_GEMS_NUM, for tests that go round the saves.
constexpr char kGemsKey[] = "setting20";

TEST(Base64Test, ItIsTheStandardCode) {
    // The last case gives its length because it holds a zero byte. Its groups of six bits are 62,
    // 63, 60 and 0, so it covers both "+" and "/".
    const std::pair<std::string, std::string> kCases[] = {
        {"", ""}, {"A", "QQ=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xFB\xFF\0", 3}, "+/8A"}};
    for (const auto& [bytes, text] : kCases) {
        EXPECT_EQ(base64::base64Encode(bytes), text);
        EXPECT_EQ(base64::base64Decode(text), bytes);
    }
    // One fault spoils the whole text: "QUJDR" begins with a valid group of four and still gives
    // nothing.
    for (const char* bad : {"Q", "====", "QUJDR", "Q!=="}) EXPECT_EQ(base64::base64Decode(bad), "") << bad;
    // 57 bytes fill a line of 76 characters, so the 58th goes to a second line, and no line feed
    // follows the end.
    EXPECT_EQ(base64::base64Encode(std::string(58, '\0'), base64::LineBreaks::Yes), std::string(76, 'A') + "\nAA==");
}

TEST(ScramblerTest, EveryByteComesBackAndSavedGamesStayReadable) {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    const std::string text = ValueEncryption::encodeForUTF8String(bytes);
    EXPECT_THAT(text, testing::Each(testing::ResultOf([](char c) { return c & 0x80; }, 0)));
    EXPECT_EQ(ValueEncryption::decodeForUTF8String(text), bytes);
    EXPECT_EQ(ValueEncryption::decode(ValueEncryption::encode(bytes)), bytes);
    // A fixed sample is needed besides the round trips, which would still pass if both directions
    // changed together and old saves became unreadable.
    EXPECT_EQ(ValueEncryption::encodeForUTF8String("A"), "JJ//");
}

TEST_F(SaveTest, ValuesSurviveARestartInBothModes) {
    for (const bool plain : {false, true}) {
        // The host's answer selects the mode, and the restart after it makes the saves take it up.
        _host.setAnswer("isAndroidVersionBelow16", plain);
        restart();
        saves().setIntSave(SAVE_GEMS_NUM, 77);
        saves().setFloatSave(kSpareId, 0.5F);
        saves().setBoolSave(SAVE_MUSIC_ON, false);
        saves().setBoolSave(SAVE_GIFT_TAKEN, true);
        restart();
        EXPECT_EQ(gems(), 77);
        EXPECT_EQ(saves().getFloatSave(kSpareId, 0), 0.5F);
        EXPECT_FALSE(saves().getBoolSave(SAVE_MUSIC_ON, true));
        EXPECT_TRUE(saves().getBoolSave(SAVE_GIFT_TAKEN, false));
        // Only the plain mode stores a number that the settings can read; otherwise they give the
        // default, -1.
        EXPECT_EQ(settings().getInt(kGemsKey, -1), plain ? 77 : -1);
    }
}

TEST_F(SaveTest, TextThatDoesNotDecodeReadsAsZeroNotAsTheDefault) {
    settings().setString(kGemsKey, "\x7F");
    EXPECT_EQ(saves().getIntSave(SAVE_GEMS_NUM, 50), 0);
    // This text decodes well, but "TRUE" in capitals does not count as true.
    settings().setString(kGemsKey, ValueEncryption::encodeForUTF8String("TRUE"));
    EXPECT_FALSE(saves().getBoolSave(SAVE_GEMS_NUM, true));
}

TEST_F(SaveTest, AnIdWithoutAKeyIsNeverStored) {
    _data.write("xml/save.xml", "<plist><array><string>a</string><string>b</string></array></plist>");
    restart();
    // Two keys serve the ids 0 and 1, so -1 and 2 lie just outside the table.
    for (const int id : {-1, 2, 443}) {
        saves().setIntSave(static_cast<GAME_SAVE_ID>(id), 1);
        EXPECT_EQ(saves().getIntSave(static_cast<GAME_SAVE_ID>(id), 7), 7) << id;
    }
}

TEST_F(SaveTest, ASettingSurvivesAKillRightAfterItWasSet) {
    // The runtime is closed before the fork so that parent and child do not share an open one.
    _runtime.reset();
    const pid_t child = fork();
    if (child == 0) {
        restart();
        GAMEDataManager::_dataCurrency->setGemsNum(1234);
        // This signal cannot be caught, so no destructor or exit handler gets to write the value.
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    restart();
    EXPECT_EQ(gems(), 1234);
}

}  // namespace
