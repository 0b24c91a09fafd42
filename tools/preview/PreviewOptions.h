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
    engine::Size cellPixels{640, 960};
    float unitsAcross = kDesignWidth;
    bool fit = false;
    /// Empty for each file's own.
    std::string timelineFile;
    std::string animation;
    std::vector<int> frames{0};
    std::string background = "#4a3a5e";

    /// Nothing, with the mistake and the usage logged, for a command line that makes no sense.
    [[nodiscard]] static std::optional<PreviewOptions> parse(const std::vector<std::string>& arguments);

    /// One column a frame, one row a file.
    engine::Size sheetPixels() const {
        return {cellPixels.width * static_cast<float>(frames.size()),
                cellPixels.height * static_cast<float>(files.size())};
    }
};
