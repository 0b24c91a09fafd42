#pragma once

#include "data/Slot.h"
#include "engine/scene/Node.h"
#include "screens/tutorial/HelpStep.h"

class GAMEMatrix;

/// What the names in a step file stand for in the running scene.
namespace help_names {

inline constexpr std::string_view kBoard = "_matrix_";
inline constexpr std::string_view kItemCell = "_itemCellSelf_";

/// The slot of a name such as "_matrixNode_row2col5". One that is garbled after the prefix is off every board.
std::optional<Slot> slotNamed(std::string_view name);
/// The first of that name, or null.
engine::Node* nodeNamed(std::string_view name);
/// Null when no level is being played.
GAMEMatrix* board();

/// In world space; nothing when the placement names something that is not there.
std::optional<engine::Vec2> locate(const HelpPlacement& placement);

}  // namespace help_names
