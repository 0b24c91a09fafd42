#pragma once

// The names by which the screens and the board find each other in the running scene.

inline constexpr char kGameWorldNodeName[] = "__GAMEWORLD__";
inline constexpr char kLayerPlayNodeName[] = "__LAYERPLAY__";
