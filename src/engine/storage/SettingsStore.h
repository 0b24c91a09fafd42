#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

class SettingsDatabase;

/// Values that outlast the run, by key. One that has been set survives the death of the process at any later instant.
/// Trouble with the file is logged and never stops the game: an unreadable store is moved aside, and where nothing can
/// be written the values are kept in memory.
class SettingsStore final {
public:
    static constexpr const char* kFileName = "settings.db";

    /// The folder and the file are created when the store is first used.
    explicit SettingsStore(const std::filesystem::path& folder);
    ~SettingsStore();

    /// The getters give `fallback` for a key that is unset or holds text of another type.
    int getInt(const std::string& key, int fallback);
    float getFloat(const std::string& key, float fallback);
    bool getBool(const std::string& key, bool fallback);
    std::string getString(const std::string& key, const std::string& fallback = {});

    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setBool(const std::string& key, bool value);
    /// Keeps every byte.
    void setString(const std::string& key, const std::string& value);

    /// Setting a value writes it at once; this tries again with those that could not be written then.
    void flush();

private:
    std::map<std::string, std::string>& entries();
    bool openFile();
    bool writeUnwritten();
    void replaceUnreadableFile();
    void giveUpFile(const std::string& fault);
    void warn(const std::string& fault);

    std::filesystem::path _file;
    /// Null while there is no file to write to.
    std::unique_ptr<SettingsDatabase> _database;
    /// Everything is read when the store is opened, so no later damage to the file loses a value.
    std::map<std::string, std::string> _entries;
    std::set<std::string> _unwritten;
    bool _hasOpened = false;
    bool _hasWarned = false;
};

SettingsStore& settings();

}  // namespace engine
