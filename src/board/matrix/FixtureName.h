#pragma once

#include "data/Slot.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

/// Gives what lies on the board beside the cells a name such as "glass_row2col5", by which a tutorial can light it.
/// Returns the node, which may be null.
inline engine::Node* namedFixture(engine::Node* node, const char* kind, Slot slot) {
    if (node) node->setName(engine::formatted("%s_row%dcol%d", kind, slot.row, slot.col));
    return node;
}
