/*
 * Builds a row of goal icons from the loaded level's data and attaches them to a panel.
 */
#include "screens/popups/GoalIcons.h"

#include "data/Shorthands.h"

using namespace engine;

std::vector<Node*> layOutGoalIcons(Node& panel) {
    const int count = levelData().getNumOfTargetTypes();
    const Size room = panel.size();
    // One more gap than icons leaves room at both ends: three icons in a width of 400 stand at
    // 100, 200 and 300.
    const float step = room.width / static_cast<float>(count + 1);

    std::vector<Node*> icons;
    for (int i = 0; i < count; ++i) {
        const GAME_RES_IMG_ID picture = GAMEDataLevel::getImgIDByString(levelData().getTargetTypesCreateStr(i));
        Sprite* icon = panel.attach(spriteOf(picture));
        icon->setPosition({step * static_cast<float>(i + 1), room.height / 2});
        // An image without height keeps its scale, which avoids a division by zero.
        if (icon->size().height > 0) icon->setScale(room.height / icon->size().height);
        icons.push_back(icon);
    }
    return icons;
}
