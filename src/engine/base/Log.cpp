#include "engine/base/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex sinkMutex;
std::function<void(std::string_view)> currentSink;

[[gnu::format(printf, 1, 0)]] std::string formatList(const char* format, va_list arguments) {
    va_list measured;
    va_copy(measured, arguments);
    std::string text(std::max(std::vsnprintf(nullptr, 0, format, measured), 0), '\0');
    va_end(measured);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

}  // namespace

std::string formatted(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatList(format, arguments);
    va_end(arguments);
    return text;
}

void logLine(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string line = formatList(format, arguments);
    va_end(arguments);
    if (line.ends_with('\n')) line.pop_back();

    const std::scoped_lock lock(sinkMutex);
    if (currentSink) {
        currentSink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void logDebug(const char* tag, const char* text) { logLine("D/%s: %s", tag, text); }

void setLogSink(std::function<void(std::string_view)> sink) {
    const std::scoped_lock lock(sinkMutex);
    currentSink = std::move(sink);
}

}  // namespace engine
