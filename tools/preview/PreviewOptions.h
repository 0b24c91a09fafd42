#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

struct PreviewOptions {
    /// A screen shows this many units across, however many pixels it has.
    static constexpr float kDesignWidth = 640;

    std::vector<std::string> files;
    std::string out;
    std::string dataFolder = TARVEL_DATA_DIR;
    /// In units.
    engine::Size cell{kDesignWidth, 960};
    float pixelsPerUnit = 1;
    bool fit = false;
    /// Empty for each file's own.
    std::string timelineFile;
    std::string animation;
    std::vector<int> frames{0};
    std::string background = "#4a3a5e";

    /// Nothing, with the mistake and the usage logged, for a command line that makes no sense.
    [[nodiscard]] static std::optional<PreviewOptions> parse(const std::vector<std::string>& arguments);

    /// In units: one column a frame, one row a file.
    engine::Size sheetSize() const {
        return {cell.width * static_cast<float>(frames.size()), cell.height * static_cast<float>(files.size())};
    }
};
