#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

/// Collects the log for as long as it exists.
class LogCapture final {
public:
    LogCapture() {
        engine::setLogSink([this](engine::LogPriority /*priority*/, std::string_view line) {
            const std::scoped_lock lock(_mutex);
            _lines.emplace_back(line);
        });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { engine::setLogSink({}); }

    /// The lines since the last call.
    std::vector<std::string> take() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_lines, {});
    }

private:
    std::mutex _mutex;
    std::vector<std::string> _lines;
};
