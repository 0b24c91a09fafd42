#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Formats like printf.
[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);

/// Writes one line, formatted like printf. Any thread may log.
[[gnu::format(printf, 1, 2)]] void logLine(const char* format, ...);

void logDebug(const char* tag, const char* text);

/// Sends the lines somewhere other than standard error; an empty sink puts that back.
void setLogSink(std::function<void(std::string_view line)> sink);

}  // namespace engine
