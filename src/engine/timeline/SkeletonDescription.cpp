/*
 * Reads a skeleton file into a tree of bones with their sprites and a list of movements. Each bone
 * is read whole, then hung under the root or an earlier bone. Faults are gathered along the way,
 * and verify() decides at the end whether anything is returned.
 */
#include "engine/timeline/SkeletonDescription.h"

#include "engine/base/Log.h"
#include "engine/files/JsonFile.h"

namespace engine {
namespace {

constexpr std::size_t kMaxBones = 128;

// Members named in `otherMembers` are left to the caller; the others go to readMember(), which
// rejects what the type does not have.
NodeDescription readLimb(const Json& json, NodeType type, std::initializer_list<std::string_view> otherMembers) {
    NodeDescription limb{.type = type};
    for (const Json& member : json.members()) {
        if (!member.isNamedOneOf(otherMembers)) limb.readMember(member);
    }
    return limb;
}

void addBone(const Json& json, NodeDescription& root) {
    NodeDescription bone = readLimb(json, NodeType::Node, {"parent", "sprites"});
    for (const Json& sprite : json["sprites"].items()) bone.children.push_back(readLimb(sprite, NodeType::Sprite, {}));

    // The new bone is not in the tree yet, so it can name neither itself nor a bone listed after
    // it.
    NodeDescription* parent = json["parent"] ? root.find(json["parent"].text()) : &root;
    if (!parent) return json["parent"].reject("names no earlier bone");
    parent->children.push_back(std::move(bone));
}

Movement readMovement(const Json& json) {
    json.allowOnly({"length", "tracks", "loop", "blend"});
    // Without `loop` a movement plays once; without `blend` it starts unblended.
    return {.name = json.key(),
            .clip = readClip(json),
            .playback = json["loop"] && json["loop"].flag() ? Playback::Loop : Playback::Once,
            .blendFrames = json["blend"] ? json["blend"].number(0) : 0};
}

}  // namespace

std::optional<SkeletonDescription> readSkeletonFile(const std::string& path) {
    JsonFile file(path);
    const Json json = file.root();
    json.allowOnly({"bones", "movements"});

    SkeletonDescription skeleton;
    const std::vector<Json> bones = json["bones"].items();
    if (bones.empty() || bones.size() > kMaxBones) {
        json["bones"].reject(formatted("must hold from 1 to %zu bones", kMaxBones));
    } else {
        for (const Json& bone : bones) addBone(bone, skeleton.root);
    }
    for (const Json& movement : json["movements"].members()) skeleton.movements.push_back(readMovement(movement));

    if (!file.verify()) return std::nullopt;
    return skeleton;
}

}  // namespace engine
