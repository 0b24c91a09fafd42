#pragma once

#include "engine/platform/View.h"

/// The shape of a tablet rather than a phone.
inline bool isWideScreen() {
    constexpr float kLeastPhoneRatio = 1.41F;
    const engine::Size size = engine::view().visibleSize();
    return size.height / size.width < kLeastPhoneRatio;
}
