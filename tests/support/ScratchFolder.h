/*
 * Writes named files below a temporary folder that it owns.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files/TemporaryFolder.h"

/// A temporary folder that tests write their fixtures into.
class ScratchFolder final {
public:
    const std::filesystem::path& path() const { return _folder.path(); }

    void write(const std::string& name, std::string_view bytes) const {
        // The stream creates no folders itself, so a name like "level/level1.tmx" needs its parent
        // made first.
        std::filesystem::create_directories((path() / name).parent_path());
        std::ofstream(path() / name, std::ios::binary) << bytes;
    }

private:
    engine::TemporaryFolder _folder;
};
