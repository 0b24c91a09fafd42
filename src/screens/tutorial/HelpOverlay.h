#pragma once

#include "engine/scene/Node.h"
#include "screens/tutorial/HelpStep.h"

/// What a step lays over the running scene: the dark layer, the character, the words and the finger.
class HelpOverlay final : public engine::Node {
public:
    explicit HelpOverlay(const HelpStep& step);

private:
    void addBlackBg();
    void addRole(const HelpRole& role);
    void addBubble(const HelpBubble& bubble);
    void addNodeFile(const std::string& key);
    void addFinger(const HelpFinger& finger);
    static void generalSetPositionFunc(engine::Node& node, const HelpPlacement& placement);
};
