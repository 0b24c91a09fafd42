/*
 * Loads a looping cursor and swaps its icon's picture; if the cursor has no sprite named "icon",
 * or the argument is null, setIcon() changes nothing.
 */
#include "board/matrix/GAMEUseItemTipNode.h"

#include "core/GAMEUtility.h"

using namespace engine;

bool GAMEUseItemTipNode::init() {
    Node* cursor = attach(GAMEUtility::runCommonActionTimeLine(UI_PLAY_USE_ITEM_TIP, Playback::Loop));
    _icon = dynamic_cast<Sprite*>(GAMEUtility::seekNodeByName(cursor, "icon"));
    return true;
}

void GAMEUseItemTipNode::setIcon(const Sprite* sprite) {
    if (_icon && sprite) _icon->setTexture(sprite->texture());
}
