/*
 * Launches two kinds of rocket from repeating timers on the stage, with a random draw at each
 * turn. A trail starts at a random point, rises for a moment and is then replaced by its burst.
 */
#include "screens/YanHua.h"

#include "core/GAMEUtility.h"
#include "engine/action/Actions.h"
#include "engine/platform/View.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;
using namespace engine::actions;

namespace {

struct Rocket {
    const char* timerKey;
    float interval;
    const char* trail;
    GAME_RES_EFFECT_ID burst;
};

constexpr Rocket kFirstRocket{"selectYanHua1", 1.0F, "particle/select_particle_yanhua_fly_01.plist",
                              EFFECT_SELECT_EFFECT_YANHUA_1};
constexpr Rocket kSecondRocket{"selectYanHua2", 1.5F, "particle/select_particle_yanhua_fly_02.plist",
                               EFFECT_SELECT_EFFECT_YANHUA_2};
constexpr int kLowestRise = 100;
constexpr int kHighestRise = 200;
constexpr float kShortestFlight = 0.15F;
constexpr float kLongestFlight = 0.3F;

Vec2 randomScreenPoint() {
    const Vec2 origin = View::visibleOrigin();
    const Size size = view().visibleSize();
    return {GAMEUtility::RandomFloat(origin.x, size.width), GAMEUtility::RandomFloat(origin.y, size.height)};
}

void burst(Node& trail, GAME_RES_EFFECT_ID effect) {
    Node* sparks = GAMEUtility::runCommonActionTimeLine(effect, Playback::Once);
    // The burst takes the trail's parent, depth and final position, so the trail may be detached
    // only after these have been read.
    trail.parent()->attach(sparks, trail.zOrder())->setPosition(trail.position());
    trail.detach();
}

void playYanHua(Node& stage, const Rocket& rocket) {
    Node* trail = stage.attach(ParticleSystem::fromFile(rocket.trail));
    // The point is chosen on the screen and then converted, so that on a scrolled stage the rocket
    // still starts in view.
    trail->setPosition(stage.toLocal(randomScreenPoint()));
    const auto rise = static_cast<float>(GAMEUtility::RandomInt(kLowestRise, kHighestRise));
    const float seconds = GAMEUtility::RandomFloat(kShortestFlight, kLongestFlight);
    trail->run(sequence(moveBy(seconds, {0, rise}), call([trail, &rocket] { burst(*trail, rocket.burst); })));
}

void keepLaunching(Node& stage, const Rocket& rocket, int timesInTen) {
    // The timer belongs to the stage it refers to, and the rocket is a constant of this file, so
    // both references hold when it fires.
    stage.callEvery(rocket.timerKey, rocket.interval, [&stage, &rocket, timesInTen] {
        // The draw runs from 0 to 9. With 7 times in ten it has to be above 2, which 3 to 9 are; 0
        // would never launch and 10 always.
        if (GAMEUtility::RandomInt(0, 9) > 9 - timesInTen) playYanHua(stage, rocket);
    });
}

}  // namespace

void playYanHuaEffect(Node& stage, YanHuaChances chances) {
    keepLaunching(stage, kFirstRocket, chances.first);
    keepLaunching(stage, kSecondRocket, chances.second);
}
