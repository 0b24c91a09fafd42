/*
 * Shows the score as a number, a bar, a moving marker and three stars. Points arrive by event and
 * pass through setScores, which updates the display from the new total. The marker and the stars
 * are both placed by barPoint, so the marker meets a star at that star's score.
 */
#include "board/Shorthands.h"
#include "board/world/GAMEWorld.h"
#include "core/GameEvents.h"
#include "core/Saturating.h"
#include "engine/base/Log.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

constexpr int kBarPoints = 4;
constexpr int kZStarBurst = 1;

int fullBarScore() { return GAMEDataManager::_dataStar->_starScoreMax; }

float barFraction(int score) {
    // A maximum of 0 gives an empty bar instead of a division by zero.
    return fullBarScore() > 0 ? static_cast<float>(score) / static_cast<float>(fullBarScore()) : 0;
}

}  // namespace

void GAMEWorld::initScoreBar() {
    _scoreLabel = &widgetIn<Label>(_levelTargetBar, "score_num");
    _scoreBar = &widgetIn<LoadingBar>(_levelTargetBar, "score_bar");
    for (int point = 1; point <= kBarPoints; ++point)
        _scoreBarPoints.push_back(&widgetIn(_scoreBar, formatted("checkP%d", point)));
    _scoreMarker = _scoreBar->attach(effectLooped(EFFECT_JINDUTIAO_STAR));

    const GAMEDataStar& scores = *GAMEDataManager::_dataStar;
    _stars = {{{scores._starScore1, &widgetIn(_scoreBar, "star1")},
               {scores._starScore2, &widgetIn(_scoreBar, "star2")},
               {scores._starScore3, &widgetIn(_scoreBar, "star3")}}};
    // barPoint reads _scoreBarPoints, so the stars can be placed only after the loop above.
    for (const StarMark& star : _stars) star.sprite->setPosition(barPoint(star.score));

    setScores(0);
    listen(EVENT_ADD_SCORES, [this](Event& event) { onAddScoresEvent(event); });
}

void GAMEWorld::onAddScoresEvent(const Event& event) {
    if (const int* points = event.payload<int>()) setScores(saturatingAdd(_scores, *points));
}

void GAMEWorld::setScores(int scores) {
    _scores = std::max(scores, 0);
    _scoreLabel->setText(std::to_string(_scores));
    _scoreBar->setPercent(barFraction(_scores) * 100);
    _scoreMarker->setPosition(barPoint(_scores));
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        // The reached flag keeps a star from bursting twice. One large gain can pass several
        // stars, and each then bursts in the same call. Without a positive maximum no star is
        // reached, even one set at 0.
        if (!_stars[i].reached && fullBarScore() > 0 && _scores >= _stars[i].score) reachStar(i);
    }
}

void GAMEWorld::reachStar(std::size_t index) {
    StarMark& star = _stars[index];
    star.reached = true;
    auto* burst = star.sprite->parent()->attach(ParticleSystem::fromFile("particle/play_particle_jindutiao_star.plist"),
                                                kZStarBurst);
    burst->setPosition(star.sprite->position());
    burst->removeWhenFinished();
    playSound(nthId(SOUND_EFFECT_STAR1, static_cast<int>(index)));
}

Vec2 GAMEWorld::barPoint(int score) const {
    const float x = barFraction(score) * _scoreBar->size().width;
    return {x, judgeScoreBarPosY(x)};
}

float GAMEWorld::judgeScoreBarPosY(float x) const {
    for (std::size_t i = 1; i < _scoreBarPoints.size(); ++i) {
        const Vec2 left = _scoreBarPoints[i - 1]->position();
        const Vec2 right = _scoreBarPoints[i]->position();
        // Between points (0, 10) and (100, 30), x = 25 gives 10 + 20 * 0.25 = 15. The half-open
        // test also rules out two points with the same x, so the divisor is above zero.
        if (left.x <= x && x < right.x) return blend(left.y, right.y, (x - left.x) / (right.x - left.x));
    }
    // An x in no segment, such as one at the last point, takes the last point's height.
    return _scoreBarPoints.empty() ? 0 : _scoreBarPoints.back()->position().y;
}
