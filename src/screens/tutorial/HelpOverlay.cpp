/*
 * Builds the picture of one tutorial step as a node whose children are all made in the
 * constructor. The dark layer goes in first, then whichever of the role, bubble, node file and
 * finger the step has. Role, bubble and finger are placed through help_names::locate, so the scene
 * they point at must be in place before the overlay is constructed.
 */
#include "screens/tutorial/HelpOverlay.h"

#include "data/Shorthands.h"
#include "engine/action/Actions.h"
#include "engine/platform/View.h"
#include "engine/scene/ColorLayer.h"
#include "engine/text/TextLabel.h"
#include "engine/timeline/NodeFile.h"
#include "screens/tutorial/HelpNames.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr Color kDarkShade = black(170);
constexpr int kZFinger = 10;
// The anchor is a corner of the hand image, so a placement puts the fingertip on the target.
constexpr Vec2 kFingertip{0, 1};
constexpr const char* kBubbleFont = "haha";
constexpr float kBubbleFontSize = 28;
// Taken once from the width and once from the height: a bubble 300 wide gets a text box 270 wide.
constexpr float kBubbleMargin = 30;

}  // namespace

HelpOverlay::HelpOverlay(const HelpStep& step) {
    addBlackBg();
    if (step.role) addRole(*step.role);
    if (step.textBg) addBubble(*step.textBg);
    if (step.csbNode) addNodeFile(*step.csbNode);
    if (step.finger) addFinger(*step.finger);
}

void HelpOverlay::addBlackBg() { attach(make<ColorLayer>(kDarkShade, view().visibleSize())); }

void HelpOverlay::addRole(const HelpRole& role) {
    Sprite* sprite = attach(resources().getSprite(role.fileName));
    generalSetPositionFunc(*sprite, role.placement);
    sprite->setFlippedX(role.flipX);
    sprite->setScale(role.scale);
}

// The label is attached to the overlay and not to the sprite, so the sprite's flip and rotation do
// not mirror or tilt the words. It copies the sprite's position, which must therefore be set
// first.
void HelpOverlay::addBubble(const HelpBubble& bubble) {
    Sprite* sprite = attach(spriteOf(IMG_UI_NOVICE_GUIDANCE));
    generalSetPositionFunc(*sprite, bubble.placement);
    sprite->setFlippedX(bubble.flipX);
    sprite->setRotation(bubble.rotation);

    const TextStyle style{.font = kBubbleFont,
                          .fontSize = kBubbleFontSize,
                          .box = {sprite->size().width - kBubbleMargin, sprite->size().height - kBubbleMargin}};
    attach(make<TextLabel>(resources().getResText(bubble.textKey).asText(), style))->setPosition(sprite->position());
}

void HelpOverlay::addNodeFile(const std::string& key) {
    Node* root = attach(loadNodeFile(resources().getResUi(key).asText()));
    // The size is set before layOut so that the layout is worked out for the visible screen.
    root->setSize(view().visibleSize());
    root->layOut();
}

void HelpOverlay::addFinger(const HelpFinger& finger) {
    Sprite* hand = attach(spriteOf(IMG_UI_NOVICE_HAND));
    hand->setGlobalZOrder(kZFinger);
    hand->setAnchor(kFingertip);
    generalSetPositionFunc(*hand, finger.placement);
    hand->setRotation(finger.rotation);
    if (!finger.stroke) return;

    const auto [seconds, distance] = *finger.stroke;
    // Each round ends where it began: with 0.5 seconds and a distance of {100, 0}, the hand is
    // back after one second.
    hand->run(forever(sequence(moveBy(seconds, distance), moveBy(seconds, -distance))));
}

// If the target is not found, the node keeps the position it had and stays attached, without the
// delta.
void HelpOverlay::generalSetPositionFunc(Node& node, const HelpPlacement& placement) {
    node.setPosition(help_names::locate(placement).value_or(node.position()));
}
