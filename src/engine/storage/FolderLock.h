#pragma once

#include <filesystem>

namespace engine {

/// Holds a folder against every other process for as long as it lives. The system lets go of it when the process
/// ends, however it ends, so a game that is killed never leaves it held.
class FolderLock final {
public:
    /// Creates the folder when it is missing.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Whether another process holds the folder. A folder that cannot be made or opened is held by nobody.
    bool isHeldElsewhere() const { return _isHeldElsewhere; }

private:
    int _descriptor = -1;
    bool _isHeldElsewhere = false;
};

}  // namespace engine
