#pragma once

#include <optional>
#include <string>

#include "data/Slot.h"
#include "engine/scene/Node.h"

class GAMELayer;
class GAMEMatrix;

/// What a player would see in the running scene. During a fade, that is nothing.
namespace playtest {

/// Such as "GAMELayerPlay".
std::string classNameOf(const engine::Node& node);

/// The layer that fills the scene, or null.
GAMELayer* currentScreen();
/// Null off the play screen.
GAMEMatrix* currentBoard();

/// The front-most visible node of that name, or null.
engine::Node* frontMostNamed(std::string_view name);
/// What the front-most visible label of that name shows.
std::optional<std::string> textOf(std::string_view name);

// In design units

engine::Vec2 centerOf(const engine::Node& node);
/// Nothing without a board, or for a slot that is off it.
std::optional<engine::Vec2> centerOf(Slot slot);
bool isOnScreen(engine::Vec2 point);

}  // namespace playtest
