#include "app/library/LibraryFolders.h"

#include <dlfcn.h>

#include <cstdlib>

namespace {

using std::filesystem::path;

path pathInEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

/// One of the user's folders, as the desktop's base directories name it, with the game's own folder in it.
path userFolder(const char* variable, const char* inHome) {
    const path chosen = pathInEnvironment(variable);
    return (chosen.is_absolute() ? chosen : pathInEnvironment("HOME") / inHome) / "tarvellumbry";
}

path libraryFile() {
    Dl_info library{};
    return dladdr(reinterpret_cast<void*>(&libraryFile), &library) != 0 ? library.dli_fname : "";
}

}  // namespace

engine::Folders libraryFolders(const path& chosenSaveFolder) {
    return {.data = {libraryFile().parent_path() / "../data"},
            .save = chosenSaveFolder.empty() ? userFolder("XDG_DATA_HOME", ".local/share") : chosenSaveFolder};
}

path logFile() { return userFolder("XDG_STATE_HOME", ".local/state") / "game.log"; }
