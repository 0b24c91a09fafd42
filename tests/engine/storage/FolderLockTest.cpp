#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/FolderLock.h"
#include "support/ScratchFolder.h"

namespace engine {
namespace {

/// Another process that takes the folder and holds it until it is killed.
pid_t holdElsewhere(const std::filesystem::path& folder) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t holder = fork();
    if (holder == 0) {
        const FolderLock lock(folder);
        const char held = lock.isHeldElsewhere() ? 'n' : 'y';
        if (write(ready[1], &held, 1) != 1 || held != 'y') _exit(0);
        for (;;) pause();
    }
    char held = 'n';
    close(ready[1]);
    if (read(ready[0], &held, 1) != 1 || held != 'y') held = 'n';
    close(ready[0]);
    if (held == 'y') return holder;
    waitpid(holder, nullptr, 0);
    return -1;
}

TEST(FolderLockTest, AFolderIsHeldByOneProcessUntilItIsKilled) {
    const ScratchFolder scratch;
    const std::filesystem::path save = scratch.path() / "save";
    const pid_t holder = holdElsewhere(save);
    ASSERT_GT(holder, 0);

    EXPECT_TRUE(FolderLock(save).isHeldElsewhere());
    EXPECT_FALSE(FolderLock(scratch.path() / "another").isHeldElsewhere());

    kill(holder, SIGKILL);
    int status = 0;
    waitpid(holder, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const FolderLock mine(save);
    EXPECT_FALSE(mine.isHeldElsewhere());
    EXPECT_EQ(holdElsewhere(save), -1);
    // A folder that cannot be made is nobody's, so the game can still play without a save.
    scratch.write("a file", "");
    EXPECT_FALSE(FolderLock(scratch.path() / "a file" / "save").isHeldElsewhere());
}

}  // namespace
}  // namespace engine
