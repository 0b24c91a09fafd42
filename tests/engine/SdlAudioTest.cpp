/*
 * Checks the audio player with SDL's dummy driver and with a driver name that does not exist. SDL
 * takes the driver from an environment variable, so each test sets it before its first call that
 * plays something. Playback goes on after a call returns, so the tests poll for a state before
 * they read the log.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/EngineTest.h"
#include "engine/audio/SdlAudio.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;

class SdlAudioTest : public EngineTest {
protected:
    // The last argument replaces a value that is already set, and the setting outlives the test.
    static void useDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }

    static void waitUntil(const std::function<bool()>& condition) {
        while (!condition()) std::this_thread::sleep_for(1ms);
    }

    SdlAudio _audio;
};

TEST_F(SdlAudioTest, MusicPlaysFromTheCallUntilItEndsOrIsStopped) {
    useDriver("dummy");
    _audio.playMusic("sound/android/music_play_main.ogg", true);
    EXPECT_TRUE(_audio.isMusicPlaying());
    _audio.stopMusic();
    EXPECT_FALSE(_audio.isMusicPlaying());

    const auto start = std::chrono::steady_clock::now();
    _audio.playMusic("sound/android/effect_star1.ogg", false);
    waitUntil([this] { return !_audio.isMusicPlaying(); });
    // The effect is not looped and must take real time to end, which shows that it was not dropped
    // at once.
    EXPECT_GT(std::chrono::steady_clock::now() - start, 200ms);
    EXPECT_THAT(_log.take(), testing::IsEmpty());
}

TEST_F(SdlAudioTest, AFileThatCannotBePlayedIsLoggedOnce) {
    useDriver("dummy");
    _data.write("noise.ogg", "OggS, but nothing more");
    for (int i = 0; i < 2; ++i) {
        _audio.playEffect("noise.ogg", false);
        _audio.playMusic("absent.ogg", true);
    }
    // Looped music does not end by itself, so the wait is over only once the missing file has been
    // noticed.
    waitUntil([this] { return !_audio.isMusicPlaying(); });
    EXPECT_THAT(_log.take(), ElementsAre(StartsWith("noise.ogg: "), "absent.ogg: the file is missing"));
}

TEST_F(SdlAudioTest, WithoutADeviceThereIsOneLogLineAndSilence) {
    useDriver("none of them");
    _audio.playMusic("sound/android/music_play_main.ogg", true);
    // The first call need not be refused yet, so the effect is tried until kNoEffect comes back.
    waitUntil([this] { return _audio.playEffect("sound/android/effect_star1.ogg", false) == Audio::kNoEffect; });
    _audio.shutDown();
    EXPECT_THAT(_log.take(), ElementsAre(StartsWith("there is no sound device")));
}

}  // namespace
}  // namespace engine
