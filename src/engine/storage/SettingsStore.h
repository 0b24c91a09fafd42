#pragma once

#include <filesystem>
#include <memory>
#include <optional>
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

    void flush();
};

SettingsStore& settings();

}  // namespace engine
