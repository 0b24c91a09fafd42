#pragma once

#include <vector>

#include "engine/scene/Node.h"

/// Spreads an icon for each goal of the loaded level evenly across the panel, as tall as the panel is. Returns them in
/// the order of the goals.
std::vector<engine::Node*> layOutGoalIcons(engine::Node& panel);
