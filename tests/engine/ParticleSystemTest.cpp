/*
 * Checks when a particle system finishes, where its particles fly and what a bad file does. The
 * fixture saves a white frame as the picture and writes a small property list for each emitter,
 * with just the numbers that a test names. Removal is watched through weak pointers, which turn
 * null once the system is gone.
 */
#include "engine/DrawingTest.h"
#include "engine/base/Log.h"
#include "engine/scene/ParticleSystem.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ParticleSystemTest : public DrawingTest {
protected:
    ParticleSystemTest() {
        Node* backdrop = show(make<ColorLayer>(kWhite, Size{640, 960}));
        saveFrameAs("white.png");
        backdrop->detach();
    }

    ParticleSystem* emitter(const std::vector<std::pair<const char*, double>>& numbers) {
        std::string members = "<key>picture</key><string>white.png</string>";
        for (const auto& [key, number] : numbers) members += formatted("<key>%s</key><real>%g</real>", key, number);
        const std::string path = formatted("%d.plist", ++_files);
        _data.write(path, "<plist><dict>" + members + "</dict></plist>");
        return show(ParticleSystem::fromFile(path), {100, 100});
    }

    int _files = 0;
};

TEST_F(ParticleSystemTest, FinishesInTheSameFrameWhetherDrawnOrNot) {
    for (const bool isDrawn : {false, true}) {
        const WeakPtr<ParticleSystem> system = emitter({{"duration", 0.1}, {"rate", 100}, {"lifetime", 0.2}});
        system->removeWhenFinished();
        int frames = 0;
        for (; system && frames < 100; ++frames) {
            if (isDrawn) capture();
            runFrames(1);
        }
        // Emission of 0.1 s plus a lifetime of 0.2 s makes 0.3 s, which is 18 frames of 1/60 s.
        EXPECT_EQ(frames, 18);
    }
}

TEST_F(ParticleSystemTest, ParticlesFlyFromWhereTheyWereBorn) {
    Node* carrier = show(make<Node>());
    carrier->attach(emitter({{"burst", 3}, {"angle", 0}, {"speed", 200}, {"gravityY", 400}}));
    runFrames(1);
    carrier->setPosition({300, 300});
    runFrames(29);
    capture();
    EXPECT_EQ(renderer().stats().quads, 3);
    // After 30 frames, or 0.5 s, x is 100 + 200 * 0.5 = 200 and y is 100 + 400 * 0.5 * 0.5 / 2 =
    // 150. The carrier's move after the first frame must not shift particles already born.
    EXPECT_NE(pixelAt(200, 150), kBlackPixel);
}

TEST_F(ParticleSystemTest, ABadFileIsLoggedAndFinishesAtOnce) {
    const std::pair<const char*, double> kCases[] = {{"rate", 9e4}, {"burst", -1}, {"lifetime", 0}, {"speed", 1e30}};
    for (const auto& number : kCases) {
        const WeakPtr<ParticleSystem> system = emitter({number});
        system->removeWhenFinished();
        runFrames(1);
        EXPECT_FALSE(system);
        // The log line has to name the key whose number was refused.
        EXPECT_THAT(_log.take(), ElementsAre(HasSubstr(number.first)));
    }
}

}  // namespace
}  // namespace engine
