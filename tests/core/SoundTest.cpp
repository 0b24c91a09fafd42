/*
 * Plays sounds through the sound manager and checks when a repeat is held back, how music follows
 * its switch, and that the switches are saved. Time passes only by running frames, sixty to the
 * second.
 */
#include "core/GAMESoundManage.h"
#include "support/ServicesTest.h"

namespace {

using SoundTest = ServicesTest;

constexpr GAME_RES_SOUND_ID kPop = SOUND_EFFECT_NORMAL_DESTROY;
constexpr char kPlayMusic[] = "sound/android/music_play_main.ogg";

GAMESoundManage& sound() { return *GAMESoundManage::getInstance(); }

bool plays(GAME_RES_SOUND_ID id, SoundOptions options = {}) { return sound().playSound(id, options) != -1; }

TEST_F(SoundTest, AnEffectHoldsBackItsRepeatsForATenthOfASecond) {
    // A forced play does not start the hold, so the plain one right after it is heard.
    EXPECT_TRUE(plays(kPop, {.force = true}));
    EXPECT_TRUE(plays(kPop));
    EXPECT_TRUE(plays(SOUND_EFFECT_STAR1));
    // Five frames are 0.083 s, still within the hold; the sixth reaches 0.1 s. The forced play
    // between them does not renew it.
    runFrames(5);
    EXPECT_FALSE(plays(kPop));
    EXPECT_TRUE(plays(kPop, {.force = true}));
    runFrames(1);
    EXPECT_TRUE(plays(kPop));

    engine::scenes().pause();
    // While the scenes are paused, a repeat is not held back.
    EXPECT_TRUE(plays(kPop));
}

TEST_F(SoundTest, MusicIsRememberedWhileItIsOffAndNeverRestarted) {
    sound().setMusicOn(true);
    EXPECT_EQ(_platform->audio().music(), "");

    sound().setMusicOn(false);
    sound().playMusic(SOUND_MUSIC_PLAY_MAIN, true);
    EXPECT_EQ(_platform->audio().music(), "");

    sound().setMusicOn(true);
    // Switching music on has already started the remembered piece, so asking for it again must not
    // start it anew.
    sound().playMusic(SOUND_MUSIC_PLAY_MAIN, true);
    EXPECT_EQ(_platform->audio().timesStarted(kPlayMusic), 1);

    sound().setMusicOn(false);
    EXPECT_EQ(_platform->audio().music(), "");
}

TEST_F(SoundTest, TheSwitchesOutlastTheRun) {
    sound().setSoundOn(false);
    restart();
    EXPECT_FALSE(plays(kPop, {.force = true}));
    EXPECT_TRUE(sound().isMusicOn());
}

}  // namespace
