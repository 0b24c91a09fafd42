#pragma once

#include "engine/files/JsonFile.h"
#include "engine/timeline/NodeDescription.h"

namespace engine {

struct NodeFileDescription {
    NodeDescription root;
    std::optional<Clip> timeline;
    /// Its nodes and tracks, those of nested files included: a measure of what an instance costs.
    std::size_t weight = 0;
};

/// Reads one node file, taking the files that it nests from the cache.
class NodeFileReader final {
public:
    explicit NodeFileReader(const std::string& path) : _file(path) {}

    /// Nothing for a bad file, whose fault is logged.
    [[nodiscard]] std::optional<NodeFileDescription> read();

private:
    NodeDescription readNode(const Json& json);
    NodeDescription readNestedRoot(const Json& path);
    void readMembers(const Json& json, NodeDescription& node);
    void applyChanges(const Json& changes, NodeDescription& root);
    /// False once the file is faulty, so that no more is built of it.
    bool addWeight(std::size_t weight);

    JsonFile _file;
    std::size_t _weight = 0;
    bool _faultIsInNestedFile = false;
};

}  // namespace engine
