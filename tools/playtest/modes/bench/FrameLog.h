#pragma once

#include <string>
#include <vector>

#include "playtest/JsonText.h"

namespace playtest {

/// What the frames of one scene have cost.
class FrameLog final {
public:
    static const char* const kTableHead;

    /// Runs, draws and times a frame.
    void runFrame();

    std::string tableRow(const char* scene) const;
    JsonText toJson() const;

private:
    std::vector<double> _logicMs;
    std::vector<double> _frameMs;
    std::vector<int> _drawCalls;
    std::size_t _mostTextureBytes = 0;
};

}  // namespace playtest
