#include "app/library/LibraryFolders.h"

#include <dlfcn.h>

#include <cstdlib>

namespace {

using std::filesystem::path;

path pathInEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

path userDataFolder() {
    const path chosen = pathInEnvironment("XDG_DATA_HOME");
    return chosen.is_absolute() ? chosen : pathInEnvironment("HOME") / ".local/share";
}

path libraryFile() {
    Dl_info library{};
    return dladdr(reinterpret_cast<void*>(&libraryFile), &library) != 0 ? library.dli_fname : "";
}

}  // namespace

engine::Folders libraryFolders(const path& chosenSaveFolder) {
    return {.data = {libraryFile().parent_path() / "../data"},
            .save = chosenSaveFolder.empty() ? userDataFolder() / "tarvellumbry" : chosenSaveFolder};
}
