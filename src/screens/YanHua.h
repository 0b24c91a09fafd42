#pragma once

#include "engine/scene/Node.h"

/// How many times in ten each of the two rockets goes up when its turn comes.
struct YanHuaChances {
    int first;
    int second;
};

/// Lets fireworks go off at random points of the screen for as long as `stage`, which they become part of, is shown.
void playYanHuaEffect(engine::Node& stage, YanHuaChances chances);
