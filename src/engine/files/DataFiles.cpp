/*
 * Finds files in the data folders and loads them whole. Both forms of `read` go through `locate`,
 * where an earlier folder hides the same path in a later one. The form without a fault parameter
 * wraps the other and logs what went wrong.
 */
#include "engine/files/DataFiles.h"

#include <fstream>

#include "engine/base/Log.h"

namespace engine {

std::optional<std::filesystem::path> DataFiles::locate(std::string_view path) const {
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    // Normalising has folded the inner steps, so "maps/../../x" is now "../x" and a look at the
    // first part is enough.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;

    for (const std::filesystem::path& folder : _folders) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(folder / relative, ignored)) return folder / relative;
    }
    return std::nullopt;
}

std::optional<std::string> DataFiles::read(std::string_view path) const {
    std::string fault;
    std::optional<std::string> bytes = read(path, fault);
    if (!bytes) reportBadFile(path, fault);
    return bytes;
}

std::optional<std::string> DataFiles::read(std::string_view path, std::string& fault) const {
    const std::optional<std::filesystem::path> located = locate(path);
    if (!located) {
        fault = "the file is missing";
        return std::nullopt;
    }
    std::ifstream file(*located, std::ios::binary | std::ios::ate);
    // Opened at its end, the file tells its size. A failed open gives -1, taken as 0, and the read
    // below then fails because the stream is already bad. An empty file reads 0 bytes and
    // succeeds.
    std::string bytes(std::max<std::streamoff>(file.tellg(), 0), '\0');
    if (file.seekg(0).read(bytes.data(), std::ssize(bytes))) return bytes;

    fault = "the file cannot be read";
    return std::nullopt;
}

void reportBadFile(std::string_view path, std::string_view fault) {
    logWarning("%s: %s", std::string(path).c_str(), std::string(fault).c_str());
}

}  // namespace engine
