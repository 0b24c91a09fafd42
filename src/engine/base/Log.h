#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Formats like printf.
[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);

/// Such as "1 level" or "2 levels"; a plural other than the noun and an s is given.
std::string counted(long long count, std::string_view noun, std::string_view plural = {});

/// What a line tells: how the game goes, or that something has failed.
enum class LogPriority { debug, warning };

/// Writes one line of debug priority, formatted like printf. Any thread may log.
[[gnu::format(printf, 1, 2)]] void logLine(const char* format, ...);

/// Writes one line that tells of a failure, formatted like printf.
[[gnu::format(printf, 1, 2)]] void logWarning(const char* format, ...);

void logDebug(const char* tag, const char* text);

using LogSink = std::function<void(LogPriority priority, std::string_view line)>;

/// Sends the lines somewhere other than standard error; an empty sink puts that back.
void setLogSink(LogSink sink);

}  // namespace engine
