#pragma once

#include "engine/scene/Sprite.h"

/// The cursor that marks the target of an in-play booster.
class GAMEUseItemTipNode final : public engine::Node, public engine::Creatable<GAMEUseItemTipNode> {
public:
    bool init();
    void setIcon(const engine::Sprite* sprite);

private:
    engine::Sprite* _icon = nullptr;
};
