#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The game's read-only files, named by paths relative to the data folders. Any thread may use it.
class DataFiles final {
public:
    explicit DataFiles(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)) {}

    /// The file in the first folder that has it. A path that leads out of the folders finds nothing.
    [[nodiscard]] std::optional<std::filesystem::path> locate(std::string_view path) const;

    /// Every byte of the file. One that is missing or unreadable is logged.
    [[nodiscard]] std::optional<std::string> read(std::string_view path) const;
    /// For a caller that reports the fault itself.
    [[nodiscard]] std::optional<std::string> read(std::string_view path, std::string& fault) const;

private:
    std::vector<std::filesystem::path> _folders;
};

const DataFiles& dataFiles();

/// Logs the one line that a bad data file gets.
void reportBadFile(std::string_view path, std::string_view fault);

}  // namespace engine
