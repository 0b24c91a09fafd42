// Preloaded into the game by the kill run: it counts the transactions that the settings store ends with COMMIT, and the
// writes to its files; notes each in a log; and kills the process with SIGKILL right after one commit, or in the middle
// of one write. It adds nothing to the game.
//
//   TARVEL_KILLPOINT_LOG=FILE   appends "commit N" and "write N FILE BYTES", numbered from the start of the process
//   TARVEL_KILLPOINT_COMMIT=N   kills right after the Nth commit has returned
//   TARVEL_KILLPOINT_WRITE=N    kills in the Nth write, once half of its bytes are written

#include <dlfcn.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <tuple>

#define EXPORTED extern "C" __attribute__((visibility("default")))

namespace {

// The engine's store, and the files that SQLite keeps beside it.
constexpr std::string_view kStoreFile = "/settings.db";
constexpr std::string_view kStoreCompanions[] = {"", "-wal", "-journal"};

/// What the name stands for further down the search order: in libc or SQLite.
template <class Function>
Function* following(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

ssize_t plainWrite(int fd, const void* bytes, size_t count) {
    static auto* const real = following<ssize_t(int, const void*, size_t)>("write");
    return real(fd, bytes, count);
}

long numberFromEnvironment(const char* name) {
    const char* text = std::getenv(name);
    return text ? std::atol(text) : 0;
}

int openLog() {
    const char* file = std::getenv("TARVEL_KILLPOINT_LOG");
    return file ? open(file, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644) : -1;
}

struct Plan {
    long killAfterCommit = numberFromEnvironment("TARVEL_KILLPOINT_COMMIT");
    long killInWrite = numberFromEnvironment("TARVEL_KILLPOINT_WRITE");
    int log = openLog();
    std::atomic<long> commits = 0;
    std::atomic<long> writes = 0;
};

/// Made at its first use, which may come before the constructors of this library have run.
Plan& plan() {
    static Plan plan;
    return plan;
}

template <class... Values>
void note(const char* format, Values... values) {
    if (plan().log < 0) return;
    char line[512];
    const int length = std::snprintf(line, sizeof line, format, values...);
    if (length > 0) std::ignore = plainWrite(plan().log, line, std::min<size_t>(length, sizeof line - 1));
}

[[noreturn]] void die() {
    std::raise(SIGKILL);
    std::abort();
}

// Commits

/// sqlite3_exec runs its statements through sqlite3_step, so only the outermost call counts.
thread_local int callDepth = 0;

bool isWord(std::string_view text, std::string_view word) {
    return text.size() == word.size() && strncasecmp(text.data(), word.data(), word.size()) == 0;
}

bool endsTransaction(const char* sql) {
    std::string_view statement(sql ? sql : "");
    while (statement.ends_with(';') || statement.ends_with(' ')) statement.remove_suffix(1);
    return isWord(statement, "COMMIT") || isWord(statement, "END");
}

template <class Call>
int counted(const char* sql, int success, Call call) {
    ++callDepth;
    const int status = call();
    --callDepth;
    if (callDepth > 0 || status != success || !endsTransaction(sql)) return status;

    const long number = ++plan().commits;
    note("commit %ld\n", number);
    if (number == plan().killAfterCommit) die();
    return status;
}

// Writes

/// The name of the store's file, or of a file beside it, that the descriptor writes to; else nothing.
const char* storeFileName(int fd, char (&path)[4096]) {
    if (fd <= STDERR_FILENO) return nullptr;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0) return nullptr;
    const std::string_view name(path, length);
    path[length] = '\0';
    for (const std::string_view companion : kStoreCompanions) {
        if (!name.ends_with(companion)) continue;
        const std::string_view stem = name.substr(0, name.size() - companion.size());
        if (stem.ends_with(kStoreFile)) return path + stem.size() - kStoreFile.size() + 1;
    }
    return nullptr;
}

/// `write` takes the number of bytes to write. The planned write to the store writes half of them, and the game dies.
template <class Write>
ssize_t written(int fd, size_t count, Write write) {
    char path[4096];
    const char* file = storeFileName(fd, path);
    if (!file) return write(count);

    const long number = ++plan().writes;
    note("write %ld %s %zu\n", number, file, count);
    if (number != plan().killInWrite) return write(count);
    write(count / 2);
    die();
}

}  // namespace

EXPORTED int sqlite3_exec(sqlite3* connection, const char* sql, int (*callback)(void*, int, char**, char**),
                          void* argument, char** errmsg) {
    static auto* const real = following<decltype(sqlite3_exec)>("sqlite3_exec");
    return counted(sql, SQLITE_OK, [&] { return real(connection, sql, callback, argument, errmsg); });
}

EXPORTED int sqlite3_step(sqlite3_stmt* statement) {
    static auto* const real = following<decltype(sqlite3_step)>("sqlite3_step");
    return counted(sqlite3_sql(statement), SQLITE_DONE, [&] { return real(statement); });
}

// The C library declares these with names that are reserved to it.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)

EXPORTED ssize_t write(int fd, const void* bytes, size_t count) {
    return written(fd, count, [&](size_t part) { return plainWrite(fd, bytes, part); });
}

EXPORTED ssize_t pwrite(int fd, const void* bytes, size_t count, off_t offset) {
    static auto* const real = following<decltype(pwrite)>("pwrite");
    return written(fd, count, [&](size_t part) { return real(fd, bytes, part, offset); });
}

EXPORTED ssize_t pwrite64(int fd, const void* bytes, size_t count, off64_t offset) {
    static auto* const real = following<decltype(pwrite64)>("pwrite64");
    return written(fd, count, [&](size_t part) { return real(fd, bytes, part, offset); });
}

// NOLINTEND(readability-inconsistent-declaration-parameter-name)
