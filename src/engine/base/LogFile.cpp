#include "engine/base/LogFile.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

/// Only the holding sink, which runs under the log's lock, touches it, and then the log file that replaces that sink.
std::vector<std::pair<LogPriority, std::string>> heldLines;

void show(std::string_view line) { std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()); }

}  // namespace

void LogFile::holdLines() {
    setLogSink([](LogPriority priority, std::string_view line) {
        if (priority == LogPriority::warning) show(line);
        heldLines.emplace_back(priority, line);
    });
}

LogFile::LogFile(const std::filesystem::path& file, bool showsEveryLine) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    _file = std::fopen(file.c_str(), "w");
    const int openFault = errno;
    if (_file) std::setvbuf(_file, nullptr, _IOLBF, BUFSIZ);
    showsEveryLine = showsEveryLine || !_file;

    setLogSink([this, showsEveryLine](LogPriority priority, std::string_view line) {
        if (_file) std::fprintf(_file, "%.*s\n", static_cast<int>(line.size()), line.data());
        if (showsEveryLine || priority == LogPriority::warning) show(line);
    });
    // Now that the holding sink is gone, no thread adds to the held lines.
    for (const auto& [priority, line] : std::exchange(heldLines, {})) {
        if (_file) std::fprintf(_file, "%s\n", line.c_str());
        if (showsEveryLine && priority != LogPriority::warning) show(line);
    }
    if (!_file) {
        logWarning("cannot keep the log in %s: %s; it comes here whole", file.c_str(), std::strerror(openFault));
    }
}

LogFile::~LogFile() {
    setLogSink({});
    if (_file) std::fclose(_file);
}

}  // namespace engine
