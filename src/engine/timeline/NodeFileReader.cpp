/*
 * Builds the description of one node file by walking its JSON recursively and copying in the roots
 * of nested files. A node starts from its type or from such a root, then takes its changes,
 * members and children. Faults are recorded on the file while reading goes on, and read() turns
 * them into an empty result at the end. A running weight cuts the recursion short once the file
 * describes too much.
 */
#include "engine/timeline/NodeFileReader.h"

#include "engine/base/Log.h"
#include "engine/timeline/DescriptionCache.h"

namespace engine {
namespace {

/// A few small files that each nest the next many times would otherwise describe billions of nodes.
constexpr std::size_t kMaxWeight = 10'000;
constexpr int kMaxTreeDepth = 64;

constexpr Choice<NodeType> kTypes[] = {
    {"node", NodeType::Node},
    {"layout", NodeType::Layout},
    {"colorLayer", NodeType::ColorLayer},
    {"sprite", NodeType::Sprite},
    {"button", NodeType::Button},
    {"text", NodeType::Text},
    {"bitmapText", NodeType::BitmapText},
    {"loadingBar", NodeType::LoadingBar},
    {"particles", NodeType::Particles},
    {"skeleton", NodeType::Skeleton},
};

int depthOf(const NodeDescription& node) {
    int deepest = 0;
    for (const NodeDescription& child : node.children) deepest = std::max(deepest, depthOf(child));
    return deepest + 1;
}

}  // namespace

std::optional<NodeFileDescription> NodeFileReader::read() {
    const Json json = _file.root();
    json.allowOnly({"root", "timeline"});
    if (!json["root"]) json["root"].reject("is missing");

    NodeFileDescription description{readNode(json["root"])};
    // A lone root has depth 1, so 64 levels pass and 65 do not. Nodes of nested files count, as
    // they are already copied in.
    if (depthOf(description.root) > kMaxTreeDepth) json.reject(formatted("is over %d nodes deep", kMaxTreeDepth));
    if (const Json timeline = json["timeline"]) {
        timeline.allowOnly({"length", "tracks", "animations"});
        description.timeline = readClip(timeline);
        addWeight(description.timeline->tracks.size());
    }
    description.weight = _weight;

    // A nested file has logged its own fault, and one line is enough.
    if (_faultIsInNestedFile || !_file.verify()) return std::nullopt;
    return description;
}

NodeDescription NodeFileReader::readNode(const Json& json) {
    NodeDescription node;
    if (!addWeight(1)) return node;

    const Json path = json["file"];
    const Json type = json["type"];
    if (path && type) json.reject("has both a type and a file");
    if (!path && json["set"]) json["set"].reject("needs a nested file");
    if (path) node = readNestedRoot(path);
    if (type) node.type = type.oneOf(kTypes);
    readMembers(json, node);
    return node;
}

NodeDescription NodeFileReader::readNestedRoot(const Json& path) {
    const std::string nestedPath = path.text();
    // Must come before the cache is asked for the file: if A nests B and B nests A, each would
    // otherwise wait for the other to be read.
    if (descriptions().isBeingRead(nestedPath)) path.reject("makes " + nestedPath + " nest itself");
    if (!descriptions().mayNestDeeper()) path.reject("nests files too deeply");
    if (!_file.isSound()) return {};

    const NodeFileDescription* nested = descriptions().nodeFile(nestedPath);
    if (!nested) {
        _faultIsInNestedFile = true;
        path.reject("is a bad file");
    }
    // The weight is added before the copy below, so a nested file that goes over the limit is not
    // copied.
    if (!nested || !addWeight(nested->weight)) return {};

    // A copy, because the cached root serves other nodes too and `set` may change this one. The
    // timeline is only pointed to, inside the cached description.
    NodeDescription root = nested->root;
    if (nested->timeline) root.timelines.push_back({&*nested->timeline});
    return root;
}

// The node's own members come after `set`, so they win over a change to the nested root. Children
// come last, so a name in `set` cannot match them.
void NodeFileReader::readMembers(const Json& json, NodeDescription& node) {
    applyChanges(json["set"], node);
    for (const Json& member : json.members()) {
        if (!member.isNamedOneOf({"type", "file", "set", "children"})) node.readMember(member);
    }
    for (const Json& child : json["children"].items()) node.children.push_back(readNode(child));
}

void NodeFileReader::applyChanges(const Json& changes, NodeDescription& root) {
    // All names are looked up first, since a change may rename a node or add others.
    std::vector<std::pair<Json, NodeDescription*>> targets;
    for (const Json& change : changes.members()) {
        if (_file.isSound()) targets.emplace_back(change, root.find(change.key()));
    }
    for (const auto& [change, target] : targets) {
        if (!target) return change.reject("names no node of the nested file");
        if (change["type"] || change["file"]) change.reject("cannot change what the node is");
        // A change is read much like a node: it may hold its own `set`, looked up from the target
        // down, and children, which join those already there.
        readMembers(change, *target);
    }
}

bool NodeFileReader::addWeight(std::size_t weight) {
    _weight += weight;
    if (_weight > kMaxWeight) _file.root().reject(formatted("describes over %zu nodes and tracks", kMaxWeight));
    return _file.isSound();
}

}  // namespace engine
