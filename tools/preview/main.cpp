/*
 * Draws every file at every requested frame and saves the cells as one picture. drawSheet sets up
 * an offscreen runtime and opens its view, which drawCell relies on, then pastes each captured
 * cell into the sheet. Log lines count as failures: main's sink notes them, and the exit code is 2
 * for a bad command line, 1 for a failed run and 0 otherwise.
 */
#include <algorithm>
#include <cstdio>

#include "PreviewOptions.h"
#include "engine/base/Log.h"
#include "engine/files/TemporaryFolder.h"
#include "engine/platform/OffscreenPlatform.h"
#include "engine/platform/RecordingHost.h"
#include "engine/platform/Runtime.h"
#include "engine/platform/View.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/SceneController.h"
#include "engine/scene/Sprite.h"
#include "engine/timeline/NodeFile.h"

using namespace engine;

namespace {

constexpr float kFrameSeconds = 1 / Playhead::kFramesPerSecond;

Node* makeBackground(const PreviewOptions& options) {
    // Text that doesn't parse as a color is taken as the name of a picture file.
    if (const std::optional<Color> color = parseColor(options.background))
        return make<ColorLayer>(*color, view().visibleSize());
    Node* picture = Sprite::fromFile(options.background);
    if (picture) picture->setLayoutRule({.pin = {0.5F, 0.5F}, .cover = true});
    return picture;
}

void playTimeline(const PreviewOptions& options, const std::string& path, Node& root) {
    Timeline* timeline = loadTimeline(path);
    timeline->runOn(root);
    if (options.animation.empty()) return timeline->play(Playback::Once);
    // Logging is enough to make the run fail, through the sink that main sets.
    if (!timeline->hasAnimation(options.animation)) logLine("%s: has no such animation", path.c_str());
    timeline->play(options.animation, Playback::Once);
}

// Each cell gets a new scene and loads its file again, so playback starts over for every frame
// instead of going on from the previous column.
Bitmap drawCell(const PreviewOptions& options, const std::string& file, int frame) {
    auto* scene = make<Scene>();
    scenes().show(scene);
    // This frame runs before the timeline is loaded, so it doesn't count towards the one asked
    // for.
    runtime().runFrame(kFrameSeconds);
    scene->setSize(view().visibleSize());
    scene->attach(makeBackground(options));

    Node* root = scene->attach(loadNodeFile(file));
    if (options.fit) root->setSize(scene->size());
    // Shifts the root by the gap between the two centers: with a scene center of (320, 480) and a
    // bounds center of (100, 80), it moves by (220, 400).
    root->setPosition(root->position() + scene->size().center() - root->bounds().center());
    scene->layOut();
    playTimeline(options, options.timelineFile.empty() ? file : options.timelineFile, *root);

    // Frame 10 is captured after ten steps of the timeline, frame 0 after none.
    for (int i = 0; i < frame; ++i) runtime().runFrame(kFrameSeconds);
    return captureFrame();
}

// Expects cells of equal size: at 640x960, column 2 of row 1 starts at pixel (1280, 960).
void paste(const Bitmap& cell, Bitmap& sheet, int column, int row) {
    for (int y = 0; y < cell.height; ++y) {
        std::copy_n(&cell.at(0, y), cell.width, &sheet.at(column * cell.width, row * cell.height + y));
    }
}

bool drawSheet(const PreviewOptions& options) {
    const TemporaryFolder saveFolder;
    OffscreenPlatform machine({.screen = options.cellPixels});
    RecordingHost absentHost;
    // Declared last, so it is destroyed before the platform, host and save folder it was given.
    Runtime run(machine, absentHost, {{options.dataFolder}, saveFolder.path()});
    if (!run.openView({}, {.width = options.unitsAcross})) return false;

    const Size pixels = options.sheetPixels();
    Bitmap sheet(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    for (int row = 0; row < std::ssize(options.files); ++row) {
        for (int column = 0; column < std::ssize(options.frames); ++column) {
            const Bitmap cell = drawCell(options, options.files[row], options.frames[column]);
            // One empty cell ends the run with no picture saved.
            if (cell.isEmpty()) return false;
            paste(cell, sheet, column, row);
        }
    }
    return savePicture(std::move(sheet), options.out);
}

}  // namespace

int main(int count, char** arguments) {
    const std::optional<PreviewOptions> options = PreviewOptions::parse({arguments + 1, arguments + count});
    if (!options) return 2;

    // The picture is written even when a file is bad, but the run fails.
    bool hasComplained = false;
    setLogSink([&hasComplained](LogPriority /*priority*/, std::string_view line) {
        hasComplained = true;
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
    const bool drawn = drawSheet(*options);
    // The sink refers to a local variable, so it is removed before main returns.
    setLogSink({});
    return drawn && !hasComplained ? 0 : 1;
}
