#include <algorithm>
#include <cstdio>

#include "PreviewOptions.h"
#include "engine/base/Log.h"
#include "engine/files/TemporaryFolder.h"
#include "engine/platform/OffscreenPlatform.h"
#include "engine/platform/RecordingHost.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/SceneController.h"
#include "engine/scene/Sprite.h"
#include "engine/timeline/NodeFile.h"

using namespace engine;

namespace {

constexpr float kFrameSeconds = 1 / Playhead::kFramesPerSecond;

Node* makeBackground(const PreviewOptions& options) {
    if (const std::optional<Color> color = parseColor(options.background))
        return make<ColorLayer>(*color, options.cell);
    Node* picture = Sprite::fromFile(options.background);
    if (picture) picture->setLayoutRule({.pin = {0.5F, 0.5F}, .cover = true});
    return picture;
}

void playTimeline(const PreviewOptions& options, const std::string& path, Node& root) {
    Timeline* timeline = loadTimeline(path);
    timeline->runOn(root);
    if (options.animation.empty()) return timeline->play(Playback::Once);
    if (!timeline->hasAnimation(options.animation)) logLine("%s: has no such animation", path.c_str());
    timeline->play(options.animation, Playback::Once);
}

void addCell(const PreviewOptions& options, std::size_t row, std::size_t column) {
    // Nothing is clipped, so the cells are kept in reading order, where each background covers what has spilled over.
    Node* cell = scenes().runningScene()->attach(make<Node>(), static_cast<int>(row * options.frames.size() + column));
    cell->setSize(options.cell);
    cell->setPosition(
        options.cell.at({static_cast<float>(column), static_cast<float>(options.files.size() - 1 - row)}));
    cell->attach(makeBackground(options));

    Node* root = cell->attach(loadNodeFile(options.files[row]));
    if (options.fit) root->setSize(options.cell);
    root->setPosition(root->position() + options.cell.center() - root->bounds().center());
    cell->layOut();
    playTimeline(options, options.timelineFile.empty() ? options.files[row] : options.timelineFile, *root);
}

/// Each column starts as many frames before the picture is taken as it is to show.
void runUpToPicture(const PreviewOptions& options) {
    for (int framesLeft = std::ranges::max(options.frames); framesLeft >= 0; --framesLeft) {
        for (std::size_t column = 0; column < options.frames.size(); ++column) {
            if (options.frames[column] != framesLeft) continue;
            for (std::size_t row = 0; row < options.files.size(); ++row) addCell(options, row, column);
        }
        if (framesLeft > 0) runtime().runFrame(kFrameSeconds);
    }
}

bool drawSheet(const PreviewOptions& options) {
    const Size sheet = options.sheetSize();
    const Size pixels{std::round(sheet.width * options.pixelsPerUnit),
                      std::round(sheet.height * options.pixelsPerUnit)};
    const TemporaryFolder saveFolder;
    OffscreenPlatform machine({.screen = pixels});
    RecordingHost absentHost;
    Runtime run(machine, absentHost, {{options.dataFolder}, saveFolder.path()});
    if (!run.openView({}, sheet)) return false;

    scenes().show(make<Scene>());
    run.runFrame(kFrameSeconds);
    runUpToPicture(options);
    return saveScreenshot(options.out);
}

}  // namespace

int main(int count, char** arguments) {
    const std::optional<PreviewOptions> options = PreviewOptions::parse({arguments + 1, arguments + count});
    if (!options) return 2;

    // The picture is written even when a file is bad, but the run fails.
    bool hasComplained = false;
    setLogSink([&hasComplained](std::string_view line) {
        hasComplained = true;
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
    const bool drawn = drawSheet(*options);
    setLogSink({});
    return drawn && !hasComplained ? 0 : 1;
}
