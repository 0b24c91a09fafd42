#include "services/wheel/GAMEZhuanPan.h"

#include <algorithm>

#include "core/GAMEUtility.h"
#include "core/WeightedDraw.h"
#include "data/Shorthands.h"
#include "engine/base/Log.h"
#include "engine/base/Twister.h"
#include "engine/scene/Sprite.h"
#include "services/wheel/WheelSectors.h"

using namespace engine;

namespace {

constexpr int kFewestRounds = 7;
constexpr int kMostRounds = 10;
constexpr float kWholeTurn = 360;
constexpr float kSectorAngle = kWholeTurn / kSectorNum;
constexpr float kArrowAngle = 90;
constexpr float kStartSpeed = 30;
constexpr float kEndSpeed = 0.1F;

/// How far the wheel turns from rest until the sector's edge comes under the arrow; more than 0, at most a whole turn.
float degreesToSector(int sector) {
    const float fromArrow = kArrowAngle - kSectorAngle * static_cast<float>(sector);
    return fromArrow < 0 ? -fromArrow : kWholeTurn - fromArrow;
}

}  // namespace

bool GAMEZhuanPan::init() {
    attach(spriteOf(IMG_BET_ZHUANPAN));
    startUpdates();
    return true;
}

void GAMEZhuanPan::start() {
    if (_isRunning) return;
    const int rounds = GAMEUtility::RandomInt(kFewestRounds, kMostRounds);
    const int sector = getIndexByChance(twisterFraction());
    logLine("overIndex = %d", sector);
    spinTo({rounds, sector, GAMEUtility::RandomFloat(0, kSectorAngle)});
}

void GAMEZhuanPan::spinTo(Stop stop) {
    _isRunning = true;
    _currSpeed = kStartSpeed;
    setRotation(0);
    _overIndex = stop.sector;
    _overRotationValue = static_cast<float>(stop.rounds) * kWholeTurn + degreesToSector(stop.sector) + stop.offset;

    // Each frame moves at the speed it began with, which is a little more than the even slow-down reckoned with here.
    // The surplus comes to 15 degrees, so the wheel never stalls short of its stop.
    const float frames = 2 * _overRotationValue / (kStartSpeed + kEndSpeed);
    _moveDegreeDelta = (kStartSpeed - kEndSpeed) / frames;
    logLine("_overRotationValue = %f,  frames = %f, _moveDegreeDelta = %f", _overRotationValue, frames,
            _moveDegreeDelta);
}

void GAMEZhuanPan::update(float /*seconds*/) {
    if (!_isRunning) return;
    const float next = rotation() + _currSpeed;
    if (std::abs(next - _overRotationValue) >= _currSpeed) {
        setRotation(next);
        _currSpeed -= _moveDegreeDelta;
        return;
    }
    setRotation(_overRotationValue);
    _isRunning = false;
    if (_endCallBack) _endCallBack(_overIndex);
}

int GAMEZhuanPan::getIndexByChance(float chance) {
    logLine("change = %f", chance);
    std::array<float, kSectorNum> chances{};
    std::ranges::transform(kWheelSectors, chances.begin(), &WheelSector::chance);
    return static_cast<int>(weightedIndex(chances, chance));
}
