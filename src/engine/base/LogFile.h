#pragma once

#include <cstdio>
#include <filesystem>

namespace engine {

/// While it exists, every line goes to a file, and standard error shows only the warnings, or every line when asked.
class LogFile final {
public:
    /// Until a log file exists, lines are kept for it, and standard error shows the warnings at once.
    static void holdLines();

    /// The lines held until now go first. A file that cannot be written leaves every line to standard error.
    LogFile(const std::filesystem::path& file, bool showsEveryLine);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

private:
    std::FILE* _file = nullptr;
};

}  // namespace engine
