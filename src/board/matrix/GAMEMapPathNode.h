/*
 * A scene node that keeps its own copy of a path node's data and the sprite drawn from it, which
 * runMoveAni() animates.
 */
#pragma once

#include "data/LevelData.h"
#include "engine/scene/Sprite.h"

/// One piece of a conveyor belt.
class GAMEMapPathNode final : public engine::Node, public engine::Creatable<GAMEMapPathNode> {
public:
    bool init(const pathNodeData& data);
    void runMoveAni();

    const pathNodeData& data() const { return _data; }

private:
    void setSelfSprite();

    pathNodeData _data;
    engine::Sprite* _pathSprite = nullptr;
};
