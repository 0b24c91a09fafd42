#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine {
namespace {

/// What SQLite gives a file that it makes, before the umask.
constexpr mode_t kFileMode = 0644;

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, const std::filesystem::path& fileName) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!hold(folder, O_DIRECTORY) || fileName.empty()) return;

    const std::filesystem::path file = folder / fileName;
    const std::filesystem::path fileFolder = std::filesystem::canonical(file, error).parent_path();
    if (!error && fileFolder != std::filesystem::canonical(folder, error) && !hold(fileFolder, O_DIRECTORY)) return;
    // A hard link has no folder of its own to be found by. The descriptor stays open for the whole run: closing it
    // would also let go of the locks that SQLite holds on the file. A file that is not there yet is made, empty, as
    // SQLite would make it, so that a link made to it later is held as well.
    hold(file, O_CREAT);
}

FolderLock::~FolderLock() {
    for (const int descriptor : _descriptors) ::close(descriptor);
}

bool FolderLock::hold(const std::filesystem::path& path, int flags) {
    // Reading is enough to lock, so what may not be written to is held as well; and a program that the game starts
    // does not inherit the hold.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | flags, kFileMode);
    if (descriptor < 0) return true;
    _descriptors.push_back(descriptor);
    int status = 0;
    while ((status = ::flock(descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    _isHeldElsewhere = status != 0 && errno == EWOULDBLOCK;
    return !_isHeldElsewhere;
}

}  // namespace engine
