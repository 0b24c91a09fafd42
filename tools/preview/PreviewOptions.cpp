/*
 * Turns the command line into checked PreviewOptions, or logs the mistake with the usage and gives
 * nothing. The parser walks the arguments once, and setOption checks and stores each option that
 * takes a value. What depends on several arguments together, such as the size of the whole sheet,
 * is checked after the walk.
 */
#include "PreviewOptions.h"

#include <sstream>

#include "engine/base/Log.h"
#include "engine/files/NumberText.h"

using namespace engine;

namespace {

// Limits each number given and also the longer side of the sheet, so cells that pass alone can
// fail together: 10 frames of 1000 pixels make 10000.
constexpr int kLargestNumber = 8192;

constexpr const char* kUsage = R"(usage: preview FILE... --out PNG [OPTION]...
Draws node files off screen: one row a file, one column a frame. Paths start at the data folder.
  --data DIR            the data folder (default: this build's)
  --size WxH            each picture is a screen of that many pixels, 640 units wide (default: 640x960)
  --cell WxH            each picture is that many units, at one pixel a unit
  --fit                 fits the root to the picture, as a screen does; otherwise it is centred
  --timeline FILE       runs that file's timeline in place of the file's own
  --animation NAME      plays that animation in place of the whole timeline
  --frames 0,5,10       the frames to show (default: 0)
  --background WHAT     #rrggbb, or a picture that covers each cell)";

/// Empty unless every piece is a number in range.
std::vector<int> parseNumbers(const std::string& text, char separator, int least) {
    std::vector<int> numbers;
    std::istringstream pieces(text);
    for (std::string piece; std::getline(pieces, piece, separator);) {
        const std::optional<int> number = parseNumber<int>(piece);
        // One bad piece discards the numbers before it too, so callers can't mistake part of a
        // list for the whole.
        if (!number || *number < least || *number > kLargestNumber) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

bool setCell(PreviewOptions& options, const std::string& text, bool isScreen) {
    const std::vector<int> sides = parseNumbers(text, 'x', 1);
    if (sides.size() != 2) return false;
    options.cellPixels = {static_cast<float>(sides[0]), static_cast<float>(sides[1])};
    // With --size 1280x1920 the picture shows 640 units across, at two pixels a unit; with --cell
    // 1280x1920 it shows 1280 units, at one.
    options.unitsAcross = isScreen ? PreviewOptions::kDesignWidth : options.cellPixels.width;
    return true;
}

bool setOption(PreviewOptions& options, const std::string& name, const std::string& value) {
    if (name == "--size" || name == "--cell") return setCell(options, value, name == "--size");
    // The list replaces the default frame 0. Zero is a valid frame, though not a valid side of a
    // cell.
    if (name == "--frames") return !(options.frames = parseNumbers(value, ',', 0)).empty();

    const std::pair<const char*, std::string*> texts[] = {
        {"--out", &options.out},
        {"--data", &options.dataFolder},
        {"--timeline", &options.timelineFile},
        {"--animation", &options.animation},
        {"--background", &options.background},
    };
    for (const auto& [option, text] : texts) {
        // An empty value is stored before it is refused, which does no harm because parse then
        // drops the options.
        if (name == option) return !(*text = value).empty();
    }
    return false;
}

std::nullopt_t refuse(const std::string& mistake) {
    logLine("preview: %s\n%s", mistake.c_str(), kUsage);
    return std::nullopt;
}

}  // namespace

std::optional<PreviewOptions> PreviewOptions::parse(const std::vector<std::string>& arguments) {
    PreviewOptions options;
    // The body moves the iterator itself: by one for a file or --fit, by two for an option with a
    // value. The test for the end must precede the second step, since the last argument may lack
    // its value.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& argument = *next++;
        if (argument == "--fit") {
            options.fit = true;
        } else if (!argument.starts_with("--")) {
            options.files.push_back(argument);
        } else if (next == arguments.end() || !setOption(options, argument, *next++)) {
            return refuse(argument + " is unknown, or its value is wrong");
        }
    }
    if (options.files.empty() || options.out.empty()) return refuse("a node file and --out are needed");

    // Three frames and two files at 640x960 give a sheet of 1920x1920.
    const Size sheet = options.sheetPixels();
    if (std::max(sheet.width, sheet.height) > kLargestNumber) {
        return refuse(formatted("the picture would be over %d pixels long", kLargestNumber));
    }
    return options;
}
