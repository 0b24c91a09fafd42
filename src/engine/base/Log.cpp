/*
 * Formats printf-style text and hands finished lines to one replaceable sink, or to standard error
 * when none is set. Formatting happens before the lock is taken; the mutex covers the sink's call
 * and its replacement.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex sinkMutex;
LogSink currentSink;

[[gnu::format(printf, 1, 0)]] std::string formatList(const char* format, va_list arguments) {
    va_list measured;
    va_copy(measured, arguments);
    // The measuring pass uses up its argument list, hence the copy. A formatting error counts as
    // length 0 and gives empty text.
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, measured), 0), '\0');
    va_end(measured);
    // The extra one is for the terminator, which lands on the string's own.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

[[gnu::format(printf, 2, 0)]] void write(LogPriority priority, const char* format, va_list arguments) {
    std::string line = formatList(format, arguments);
    if (line.ends_with('\n')) line.pop_back();

    // The sink runs under this lock, so it must not log or replace the sink itself.
    const std::scoped_lock lock(sinkMutex);
    if (currentSink) {
        currentSink(priority, line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace

std::string formatted(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatList(format, arguments);
    va_end(arguments);
    return text;
}

// With "try" and "tries", 1 gives "1 try" and 0 gives "0 tries"; without a plural, 2 and "level"
// give "2 levels".
std::string counted(long long count, std::string_view noun, std::string_view plural) {
    std::string text = std::to_string(count) + ' ';
    if (count == 1) return text.append(noun);
    return plural.empty() ? text.append(noun).append("s") : text.append(plural);
}

void logLine(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogPriority::debug, format, arguments);
    va_end(arguments);
}

void logWarning(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogPriority::warning, format, arguments);
    va_end(arguments);
}

void logDebug(const char* tag, const char* text) { logLine("D/%s: %s", tag, text); }

void setLogSink(LogSink sink) {
    // Once this returns, the former sink is no longer running.
    const std::scoped_lock lock(sinkMutex);
    currentSink = std::move(sink);
}

}  // namespace engine
