#pragma once

#include <filesystem>
#include <vector>

namespace engine {

/// Holds a folder against every other process for as long as it lives. The system lets go of it when the process
/// ends, however it ends, so a game that is killed never leaves it held.
class FolderLock final {
public:
    /// Creates the folder when it is missing, and the file of that name in it, empty. The file is held as well, and so
    /// is the folder where that file really lies: a link to the file from another folder does not get round the hold.
    explicit FolderLock(const std::filesystem::path& folder, const std::filesystem::path& fileName = {});
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Whether another process holds the folder or the file. What cannot be made or opened is held by nobody.
    bool isHeldElsewhere() const { return _isHeldElsewhere; }

private:
    /// False when another process holds the path. One that cannot be opened is held by nobody.
    bool hold(const std::filesystem::path& path, int flags);

    std::vector<int> _descriptors;
    bool _isHeldElsewhere = false;
};

}  // namespace engine
