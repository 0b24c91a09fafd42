#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The SQLite file behind the settings store: one table of keys and blobs.
class SettingsDatabase final {
public:
    /// Long enough for another connection's commit, and short enough for the game's thread not to stall a frame.
    static constexpr std::chrono::milliseconds kShortLockWait{200};

    /// A step waits as long as `lockWait` for another connection's lock before it fails.
    explicit SettingsDatabase(std::chrono::milliseconds lockWait = kShortLockWait) : _lockWait(lockWait) {}
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;
    ~SettingsDatabase();

    /// A value, or none for a key to remove.
    using Changes = std::map<std::string, std::optional<std::string>>;

    /// Opens or creates the file. One that can be read but not written, as in a folder that may not be written to, is
    /// opened to be read alone.
    [[nodiscard]] bool open(const std::filesystem::path& file);
    /// Whether `open` has succeeded.
    bool isOpen() const { return _isOpen; }
    /// Whether the file was opened to be read alone: every write fails.
    bool isReadOnly() const { return _isReadOnly; }
    /// Whether all of the file could be read. Only then, or when the file is found damaged, adds what it holds to
    /// `entries`: what damage leaves readable is kept.
    [[nodiscard]] bool readAll(std::map<std::string, std::string>& entries);
    /// Whether SQLite's quick check finds the file whole. One that it does not counts as unreadable.
    [[nodiscard]] bool isSound();
    /// Whether the file at the path is no longer the one open, since it has been replaced or removed: what is written
    /// then goes where nothing reads it.
    bool hasMoved() const;
    /// All of them or, when that fails, none.
    [[nodiscard]] bool write(const Changes& changes);
    /// In one step, stores `value` under `kind`, a space and a number above `after` that no key of that kind has had
    /// before, and returns the key; none when that fails. The last number is kept under `kind` itself. A value with a
    /// `tag` is stored once: the tag is kept under `kind`, a colon and the tag, and a tag found there already stores
    /// nothing and gives an empty key.
    [[nodiscard]] std::optional<std::string> append(std::string_view kind, const std::string& value,
                                                    std::uint64_t after = 0, const std::string& tag = {});
    /// The kind and the number of a key that `append` has made; none for any other key.
    static std::optional<std::pair<std::string_view, std::uint64_t>> appendedKey(std::string_view key);

    /// Why the last step failed.
    const std::string& fault() const { return _fault; }
    /// Whether SQLite has found that the file is not a database or is corrupt, rather than one that it cannot open or
    /// write, as with a full disk, a folder that may not be written to, or another process's lock.
    bool isUnreadable() const { return _unreadable; }

    /// Renames a closed file, with its log, to a name that is still free. Empty when that cannot be done.
    [[nodiscard]] static std::filesystem::path moveAside(const std::filesystem::path& file);

private:
    enum class Access { ReadWrite, ReadOnly, Immutable };

    bool connectAsCanBe(const std::filesystem::path& file);
    bool connect(const std::filesystem::path& file, Access access);
    void close();
    bool check(int status);
    bool run(const char* statement);
    /// Whether `work` succeeded and was committed; else nothing of it is kept.
    bool transaction(const std::function<bool()>& work);
    bool writeOne(const std::string& key, const std::optional<std::string>& value);
    /// Empty when the key is unset; none when the file cannot be read.
    std::optional<std::string> readOne(const std::string& key);

    std::chrono::milliseconds _lockWait;
    sqlite3* _connection = nullptr;
    sqlite3_stmt* _reading = nullptr;
    sqlite3_stmt* _writing = nullptr;
    sqlite3_stmt* _erasing = nullptr;
    sqlite3_stmt* _readingOne = nullptr;
    std::string _fault;
    bool _unreadable = false;
    bool _isReadOnly = false;
    bool _isOpen = false;
};

}  // namespace engine
