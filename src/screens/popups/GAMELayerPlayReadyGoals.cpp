/*
 * Slides a panel of goals across the screen and hands over to play. Control passes along a chain
 * of callbacks: init slides the panel in, moveCallBack fills it with icons and counts, and a timer
 * or a tap calls moveBack, whose slide out ends in startPlay.
 */
#include "screens/popups/GAMELayerPlayReadyGoals.h"

#include "core/GameEvents.h"
#include "data/Shorthands.h"
#include "engine/action/Actions.h"
#include "screens/CurrentLevel.h"
#include "screens/popups/GoalIcons.h"
#include "services/GAMEAddition.h"
#include "services/gifts/GAMELayerDiscountGift.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr float kSlideSeconds = 0.4F;
constexpr Easing kSlideEasing{Easing::ElasticOut, 2.0F};
constexpr float kSecondsBetweenPops = 0.2F;
constexpr float kPopSeconds = 0.15F;
constexpr float kPopFactor = 1.35F;
constexpr float kReadingSeconds = 1.5F;

void pop(Node& icon, float wait) {
    // The layout has already scaled the icon, so the pop is relative to that scale and returns to
    // it: 0.5 grows to 0.675 and shrinks back to 0.5.
    const float scale = icon.scale().x;
    icon.run(sequence(delay(wait), scaleTo(kPopSeconds, scale * kPopFactor), scaleTo(kPopSeconds, scale)));
}

void addCount(Node& icon, int count) {
    const TextStyle style{.font = kGameFont,
                          .fontSize = 36,
                          .color = {148, 46, 17},
                          .outline = {{244, 237, 237}, 2},
                          .align = TextAlign::Left};
    Label* label = icon.attach(make<TextLabel>(std::to_string(count), style));
    label->setPosition({icon.size().width * icon.scale().x, label->size().height / 2});
}

}  // namespace

bool GAMELayerPlayReadyGoals::init() {
    initRootNode(UI_PLAY_READY_GO);
    Node& panel = widget("bg");
    panel.setX(panel.position().x - slideDistance());
    slide(slideDistance(), [this] { moveCallBack(); });
    GAMEAddition::getInstance()->startLevel(currLevelName());
    return true;
}

// Half the screen plus half the panel: 780 for a screen 960 wide and a panel 600 wide. init moves
// the panel left by this much before it slides in, and moveBack uses the same distance to take it
// out again.
float GAMELayerPlayReadyGoals::slideDistance() { return (_visibleSize.width + widget("bg").size().width) / 2; }

// The moves are relative, so that a tap during the slide in simply adds the slide out to it.
void GAMELayerPlayReadyGoals::slide(float distance, Callback done) {
    widget("bg").run(sequence(moveBy(kSlideSeconds, {distance, 0}, kSlideEasing), call(std::move(done))));
}

void GAMELayerPlayReadyGoals::initTargetPanel() {
    const std::vector<Node*> icons = layOutGoalIcons(widget("target_panel"));
    float lastPop = 0;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        lastPop = static_cast<float>(i) * kSecondsBetweenPops;
        pop(*icons[i], lastPop);
        addCount(*icons[i], levelData().getTargetTypeTargetNum(i));
    }
    // Counted from the start of the last pop, which takes two halves. With three icons the pops
    // start at 0, 0.2 and 0.4 seconds, and the panel leaves at 0.4 + 0.3 + 1.5 = 2.2 seconds.
    callLater("playGoals", lastPop + 2 * kPopSeconds + kReadingSeconds, [this] { moveBack(); });
}

void GAMELayerPlayReadyGoals::moveBack() {
    // Both a tap and the timer end up here, and there may be several taps. Only the first call
    // slides the panel out, so startPlay isn't run twice.
    if (std::exchange(_movingOut, true)) return;
    _dimLayer->setVisible(false);
    slide(-slideDistance(), [this] { startPlay(); });
}

void GAMELayerPlayReadyGoals::startPlay() {
    detach();
    sendLevelEvent(EVENT_ENTER_PLAY_SCENE);
    if (GAMELayerDiscountGift::isDue()) pushLayerPopup(GAMELayerDiscountGift::create());
}
