/*
 * Checks that a folder, and a named file in it, can be held by one process at a time. The other
 * process is a real one: a forked child takes the lock, reports through a pipe whether it got it,
 * and sleeps until it is killed. Tests then try the same folder, or a link to its file, from their
 * own process.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/FolderLock.h"
#include "support/ScratchFolder.h"

namespace engine {
namespace {

constexpr const char* kFile = "settings.db";

/// Another process that takes the folder and holds it until it is killed.
pid_t holdElsewhere(const std::filesystem::path& folder, const std::filesystem::path& fileName = {}) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t holder = fork();
    if (holder == 0) {
        // Lives as long as the child does: neither the endless pause nor _exit runs its
        // destructor.
        const FolderLock lock(folder, fileName);
        const char held = lock.isHeldElsewhere() ? 'n' : 'y';
        // _exit leaves out the exit handlers and buffered output that the child has copied from
        // the test program.
        if (write(ready[1], &held, 1) != 1 || held != 'y') _exit(0);
        for (;;) pause();
    }
    char held = 'n';
    // With this end still open here, the read below would wait forever for a child that died
    // without a word.
    close(ready[1]);
    if (read(ready[0], &held, 1) != 1 || held != 'y') held = 'n';
    close(ready[0]);
    if (held == 'y') return holder;
    // A child that did not get the lock has ended by itself and just needs to be reaped. On
    // success the caller must kill and reap it.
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
    // Waits until the process is really gone; its lock could still be there right after the
    // signal.
    waitpid(holder, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const FolderLock mine(save);
    EXPECT_FALSE(mine.isHeldElsewhere());
    // While `mine` lives, the roles are reversed and the other process is refused.
    EXPECT_EQ(holdElsewhere(save), -1);
    // A folder that cannot be made is nobody's, so the game can still play without a save.
    scratch.write("a file", "");
    EXPECT_FALSE(FolderLock(scratch.path() / "a file" / "save").isHeldElsewhere());
}

void endHolder(pid_t holder) {
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
}

TEST(FolderLockTest, ALinkToTheFileOfAFolderHeldElsewhereIsHeldToo) {
    struct Link {
        const char* name;
        void (*make)(const std::filesystem::path& target, const std::filesystem::path& link);
    };
    const Link links[] = {
        {"a hard link", [](const auto& target, const auto& link) { create_hard_link(target, link); }},
        {"a symbolic link", [](const auto& target, const auto& link) { create_symlink(target, link); }},
    };
    for (const Link& link : links) {
        const ScratchFolder scratch;
        const std::filesystem::path first = scratch.path() / "first";
        const std::filesystem::path second = scratch.path() / "second";
        create_directories(second);
        scratch.write("first/settings.db", "");
        link.make(first / kFile, second / kFile);
        const pid_t holder = holdElsewhere(first, kFile);
        ASSERT_GT(holder, 0) << link.name;

        // The folder "second" is free, but its file is the one held through "first". Asked without
        // a file name, as below, the folder alone counts.
        EXPECT_TRUE(FolderLock(second, kFile).isHeldElsewhere()) << link.name;
        EXPECT_FALSE(FolderLock(second).isHeldElsewhere()) << link.name;
        endHolder(holder);
        EXPECT_FALSE(FolderLock(second, kFile).isHeldElsewhere()) << link.name;
    }
}

// A fresh install: the first game makes the file once it has taken the folder, and the link comes after.
TEST(FolderLockTest, AFileMadeAfterTheFolderWasTakenIsHeldToo) {
    const ScratchFolder scratch;
    const std::filesystem::path first = scratch.path() / "first";
    const std::filesystem::path second = scratch.path() / "second";
    create_directories(second);
    // The file does not exist yet when the holder takes its lock, so the holder cannot have locked
    // it by then.
    const pid_t holder = holdElsewhere(first, kFile);
    ASSERT_GT(holder, 0);
    scratch.write("first/settings.db", "");
    create_hard_link(first / kFile, second / kFile);

    EXPECT_TRUE(FolderLock(second, kFile).isHeldElsewhere());
    endHolder(holder);
}

}  // namespace
}  // namespace engine
