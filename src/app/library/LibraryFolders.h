#pragma once

#include "engine/platform/Runtime.h"

/// The data folder beside the library's own, and the chosen save folder or else the game's among the user's data.
engine::Folders libraryFolders(const std::filesystem::path& chosenSaveFolder);

/// Where the log of the latest run is kept: among the user's state.
std::filesystem::path logFile();
