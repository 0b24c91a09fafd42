#pragma once

#include <filesystem>
#include <map>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The SQLite file behind the settings store: one table of keys and blobs.
class SettingsDatabase final {
public:
    SettingsDatabase() = default;
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;
    ~SettingsDatabase();

    /// Opens or creates the file and, only if all of it can be read, adds what it holds to `entries`.
    [[nodiscard]] bool open(const std::filesystem::path& file, std::map<std::string, std::string>& entries);
    /// All of them or, when that fails, none.
    [[nodiscard]] bool write(const std::map<std::string, std::string>& values);

    /// Why the last step failed.
    const std::string& fault() const { return _fault; }
    /// Whether that lies in the file itself, rather than in a full disk or another process's lock.
    bool isUnreadable() const { return _unreadable; }

    /// Renames a closed file, with its log, to a name that is still free. Empty when that cannot be done.
    [[nodiscard]] static std::filesystem::path moveAside(const std::filesystem::path& file);

private:
    bool check(int status);
    bool run(const char* statement);
    bool writeOne(const std::string& key, const std::string& value);
    bool readAll(std::map<std::string, std::string>& entries);

    sqlite3* _connection = nullptr;
    sqlite3_stmt* _reading = nullptr;
    sqlite3_stmt* _writing = nullptr;
    std::string _fault;
    bool _unreadable = false;
};

}  // namespace engine
