/*
 * Writes small JSON files into a test folder, loads them by name as node trees or timelines, and
 * checks the result down to exact positions, texts and log lines. Good files are judged by the
 * tree they give, attached to the scene and run for some frames where time matters. Bad ones must
 * leave one log line and still give a node without children. The last test loads the real data
 * folder instead.
 */
#include "engine/BadFileTest.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/text/Label.h"
#include "engine/timeline/NodeFile.h"
#include "engine/timeline/Skeleton.h"
#include "engine/widget/Button.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string withRoot(const std::string& members) { return R"({"root": {)" + members + "}}"; }

std::string withTrack(const std::string& members) {
    return R"({"root": {}, "timeline": {"length": 9, "tracks": [{"node": "a", )" + members + "}]}}";
}

class NodeFileTest : public BadFileTest {
protected:
    Node* load(const std::string& bytes) {
        _data.write("file.csb", bytes);
        return loadNodeFile("file.csb");
    }
};

TEST_F(NodeFileTest, LayoutFollowsTheRootButLeavesUnpinnedNodesAlone) {
    // The root is 100 by 200, so pin [0.5, 1] is the point (50, 200) and the offset puts the
    // centre of bar at (50, 190). Fill [1, 0] adds the full parent width to a width of 0, which
    // gives a rectangle from (0, 180), 100 wide and 20 high.
    Node* root = load(withRoot(R"("size": [100, 200], "children": [
        {"type": "layout", "name": "bar", "pin": [0.5, 1], "position": [0, -10], "size": [0, 20], "fill": [1, 0]},
        {"type": "colorLayer", "name": "sky", "size": [50, 50], "cover": true},
        {"name": "free", "position": [5, 5]}])"));
    EXPECT_EQ(root->find("bar")->bounds(), (Rect{{0, 180}, {100, 20}}));

    // Without a pin the place belongs to the code: layOut must keep (7, 7) and not return to the
    // (5, 5) of the file.
    root->find("free")->setPosition({7, 7});
    root->setSize({640, 960});
    root->layOut();
    EXPECT_EQ(root->find("bar")->bounds(), (Rect{{0, 940}, {640, 20}}));
    EXPECT_FLOAT_EQ(root->find("sky")->bounds().top(), 960);
    EXPECT_EQ(root->find("free")->position(), (Vec2{7, 7}));
}

TEST_F(NodeFileTest, ANestedFileIsChangedOnlyWhereItIsNested) {
    _data.write("button.csb", withRoot(R"("type": "button", "size": [80, 40], "children": [
        {"type": "text", "name": "caption", "text": "?"}, {"name": "icon"}])"));
    _data.write("wide.csb", withRoot(R"("file": "button.csb", "size": [200, 40])"));
    // The keys of set are names as the nested file has them. Here caption is renamed to icon while
    // icon becomes tick, so both must be found before either is renamed, or the second change
    // would hit the label.
    Node* root = load(withRoot(R"("children": [
        {"file": "wide.csb", "name": "ok", "children": [{"name": "badge"}],
         "set": {"caption": {"text": "OK", "name": "icon"}, "icon": {"name": "tick", "children": [{"name": "glow"}]}}},
        {"file": "button.csb", "name": "plain"}])"));

    auto* ok = dynamic_cast<Button*>(root->find("ok"));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->size(), (Size{200, 40}));
    EXPECT_EQ(dynamic_cast<Label&>(*ok->childNamed("icon")).text(), "OK");
    EXPECT_TRUE(ok->childNamed("tick")->childNamed("glow"));
    EXPECT_EQ(ok->children().back()->name(), "badge");
    // The second use of button.csb still shows its own text, so what set changes must not reach
    // data shared between loads.
    EXPECT_EQ(dynamic_cast<Label&>(*root->find("plain")->childNamed("caption")).text(), "?");
}

TEST_F(NodeFileTest, ANestedTimelineRunsOnlyWhenToldTo) {
    _data.write("spin.csb", R"({"root": {"children": [{"name": "wheel"}]}, "timeline": {"length": 10,
        "animations": {"late": [6, 10]},
        "tracks": [{"node": "wheel", "property": "rotation", "keys": [[0, 0], [10, 100]]}]}})");
    Node* root =
        scene().attach(load(withRoot(R"("children": [{"file": "spin.csb"}, {"file": "spin.csb", "play": "once"},
        {"file": "spin.csb", "play": "loop"}, {"file": "spin.csb", "play": "late"}])")));
    // The wheel turns 10 per frame. After 13 frames the one without play is at 0, once has stopped
    // at 100, loop is at frame 13 - 10 = 3, and late repeats its 4 frames from 6, so it is at 6 +
    // 13 % 4 = 7.
    runFrames(13);

    std::vector<int> rotations;
    for (Node* child : root->children()) rotations.push_back(std::lround(child->find("wheel")->rotation()));
    EXPECT_THAT(rotations, ElementsAre(0, 100, 30, 70));
}

TEST_F(NodeFileTest, ABadFileIsLoggedOnceAndGivesAnEmptyNode) {
    _data.write("part.csb", withRoot(R"("name": "part")"));
    // The first case nests bad0 and expects to hear that it nests itself, so it depends on its
    // place at the head of the list.
    expectRefused(
        {
            {withRoot(R"("children": [{"file": "bad0"}])"), "nest itself"},
            {"{", "bad JSON"},
            {"{}", "root is missing"},
            {withRoot(R"("type": "teapot")"), "root.type cannot be \"teapot\""},
            {withRoot(R"("children": [{}, {"picture": "a.png"}])"), "root.children[1].picture is no member"},
            {withRoot(R"("children": [7])"), "must be an object"},
            {withRoot(R"("position": [1])"), "list of 2"},
            {withRoot(R"("scale": 1e38)"), "root.scale must be from"},
            {withRoot(R"("type": "text", "fontSize": 90000)"), "root.fontSize must be from"},
            {withRoot(R"("tint": "red")"), "must be a colour"},
            {withRoot(R"("file": "part.csb", "set": {"nobody": {}})"), "root.set.nobody names no node"},
            {withRoot(R"("file": "part.csb", "play": "loop")"), "with a timeline"},
            {withTrack(R"("property": "scale", "keys": [])"), "must hold a key"},
            {withTrack(R"("property": "scale", "keys": [[5, 1], [4, 1]])"), "keys[1] is earlier"},
            {withTrack(R"("property": "scale", "keys": [[0, 1, "wobbly"]])"), "no known easing"},
            {withTrack(R"("property": "visible", "keys": [[0, 1]])"), "true or false"},
            {R"({"root": {}, "timeline": {"length": 9, "animations": {"a": [0, 10]}}})", "animations.a[1]"},
        },
        [](const std::string& path) {
            EXPECT_THAT(loadNodeFile(path)->children(), ElementsAre());
            // The last case asks for frame 10 of a timeline of 9, so its animation must not be
            // there afterwards.
            EXPECT_FALSE(loadTimeline(path)->hasAnimation("a"));
        });
}

TEST_F(NodeFileTest, NestingWithoutEndIsRefusedWithOneLine) {
    struct Chain {
        const char* name;
        int files;
        int copiesOfNext;
        bool closed;
        const char* fault;
    };
    // The ring leads from 0 to 1 to 2 and back to 0. The fan has no loop but would grow to 10 to
    // the power of 20 nodes, so it needs a limit on the total, and the long chain needs one on
    // depth.
    for (const Chain& chain :
         {Chain{"ring", 3, 1, true, "nest itself"}, Chain{"fan", 20, 10, false, "nodes and tracks"},
          Chain{"long", 200, 1, false, "too deeply"}}) {
        const auto path = [&chain](int index) { return formatted("%s%d", chain.name, index); };
        for (int i = 0; i < chain.files; ++i) {
            // Each entry ends in a comma, which is why the list below closes with an empty node.
            const std::string next = R"({"file": ")" + path(chain.closed ? (i + 1) % chain.files : i + 1) + "\"},";
            _data.write(path(i), withRoot(R"("children": [)" + repeated(next, chain.copiesOfNext) + "{}]"));
        }
        // The open chains end in this file, as their last link names it.
        _data.write(path(chain.files), withRoot(""));
        EXPECT_THAT(loadNodeFile(path(0))->children(), ElementsAre());
        EXPECT_THAT(_log.take(), ElementsAre(HasSubstr(chain.fault)));
    }
}

TEST_F(NodeFileTest, EveryBuiltFileLoadsAndPlaysWithoutComplaint) {
    // Drawing once and seeding again gives the number that must still come next at the end,
    // provided that neither loading nor playing draws from lrand48.
    srand48(1);
    const long firstDraw = lrand48();
    srand48(1);

    const std::filesystem::path data = TARVEL_DATA_DIR;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        const std::string path = entry.path().lexically_relative(data);
        if (path.ends_with(".csb")) {
            Timeline* timeline = loadTimeline(path);
            timeline->runOn(*scene().attach(loadNodeFile(path)));
            timeline->play(Playback::Loop);
        } else if (path.starts_with("particle/")) {
            scene().attach(ParticleSystem::fromFile(path));
        } else if (path.starts_with("skeleton/")) {
            scene().attach(Skeleton::fromFile(path));
        }
    }
    runFrames(30);
    // An empty data folder would otherwise pass, since nothing would be loaded and nothing logged.
    EXPECT_GT(scene().children().size(), 100);
    EXPECT_THAT(_log.take(), ElementsAre());
    EXPECT_EQ(lrand48(), firstDraw) << "that sequence is the game's";
}

}  // namespace
}  // namespace engine
