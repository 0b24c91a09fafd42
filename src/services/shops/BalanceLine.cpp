/*
 * Writes a balance and centres icon and number as one group, and plays the purchase effect.
 */
#include "services/shops/BalanceLine.h"

#include "data/Shorthands.h"
#include "engine/action/Actions.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr float kGap = 2;
constexpr float kPulseSeconds = 0.1F;
constexpr float kPulseFactor = 1.2F;

}  // namespace

void BalanceLine::showGems() { show(currency().getGemsNumStr()); }

void BalanceLine::showGold() { show(currency().getGoldsNumStr()); }

void BalanceLine::show(const std::string& balance) {
    _text->setText(balance);
    // The width has to be measured after the text is set, as it depends on the digits.
    const float iconWidth = _icon->bounds().size.width;
    const float textWidth = _text->bounds().size.width;
    // With an icon of 20, a text of 38 and a centre at 100, the group is 60 wide and starts at 70;
    // the icon's middle lands at 80 and the text's at 111.
    const float left = _frame->bounds().center().x - (iconWidth + kGap + textWidth) / 2;
    _icon->setX(left + iconWidth / 2);
    _text->setX(left + iconWidth + kGap + textWidth / 2);
}

void BalanceLine::celebrate() {
    // A pulse that began in the middle of another would leave the number swollen.
    if (!_text->hasActions()) _text->run(pulse(kPulseSeconds, kPulseFactor));
    playSound(SOUND_EFFECT_GET_GEM);
}
