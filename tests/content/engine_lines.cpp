// Sets texts in lines as the engine's labels do on a device set to the language that it is given, such as "ja", so
// that the content tests can hold the content build's layout model to what the screen shows. A line of input is a
// label's font size, box width, box height and outline width, then its text, parted by tabs, with "\n" written for a
// line feed. A line of output is the font size at which the text is set, then the width and the text of each of its
// lines, parted by tabs.

#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/files/TemporaryFolder.h"
#include "engine/platform/OffscreenPlatform.h"
#include "engine/platform/RecordingHost.h"
#include "engine/platform/Runtime.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typeface.h"
#include "engine/text/Utf8.h"
#include "engine/timeline/NodeDescription.h"

using namespace engine;

namespace {

std::string withLineFeeds(std::string text) {
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos; ++at) text.replace(at, 2, "\n");
    return text;
}

struct Line {
    std::string text;
    float left = 0;
    float right = 0;
};

/// The runs of a line follow one another on its baseline. Each is as wide as its face sets it.
std::vector<Line> linesOf(const TextLayout& layout) {
    std::vector<Line> lines;
    std::optional<float> baseline;
    for (const TextRun& run : layout.runs) {
        if (!baseline || run.pen.y != *baseline) lines.push_back({.left = run.pen.x});
        baseline = run.pen.y;
        lines.back().text += encodeUtf8(run.text);
        lines.back().right = run.pen.x + run.face->widthOf(run.text) * layout.fontSize;
    }
    return lines;
}

}  // namespace

int main(int argc, char** argv) {
    const TemporaryFolder saveFolder;
    OffscreenPlatform machine({.language = languageOfCode(argc > 1 ? argv[1] : "en")});
    RecordingHost absentHost;
    const Runtime run(machine, absentHost, {{TARVEL_DATA_DIR}, saveFolder.path()});

    std::string label;
    while (std::getline(std::cin, label)) {
        std::istringstream fields(label);
        TextStyle style{.font = NodeDescription::kDefaultFont};
        fields >> style.fontSize >> style.box.width >> style.box.height >> style.outline.width;
        std::string text;
        std::getline(fields.ignore(1), text);
        const TextLayout layout = layOutText(withLineFeeds(text), style);
        std::cout << layout.fontSize;
        for (const Line& line : linesOf(layout)) std::cout << '\t' << line.right - line.left << '\t' << line.text;
        std::cout << '\n';
    }
}
