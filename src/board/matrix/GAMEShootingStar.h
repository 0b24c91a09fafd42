#pragma once

#include "engine/scene/Sprite.h"

/// A bonus-time star. It stretches as it flies, and has arrived as soon as its tip touches the target.
class GAMEShootingStar final : public engine::Node, public engine::Creatable<GAMEShootingStar> {
public:
    bool init(engine::Sprite* sprite);
    /// `callBack` runs exactly once.
    void fly(float seconds, engine::Vec2 target, engine::Callback callBack, float delay);

private:
    void update(float seconds) override;
    void arrive();

    float _halfWidth = 0;
    engine::Vec2 _targetPos;
    float _delayLeft = 0;
    engine::Callback _arriveCallBack;
};
