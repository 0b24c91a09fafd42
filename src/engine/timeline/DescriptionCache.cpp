/*
 * Keeps the outcome of reading each file under its path, including failure, so a bad file is not
 * read again. Node files are also listed while they are being read, which lets nested reading
 * detect a cycle or too great a depth.
 */
#include "engine/timeline/DescriptionCache.h"

namespace engine {
namespace {

constexpr std::size_t kMaxNesting = 32;

template <class Description, class Reader>
const Description* findOrRead(std::unordered_map<std::string, std::optional<Description>>& known,
                              const std::string& path, const Reader& read) {
    auto found = known.find(path);
    // The read may come back here and add entries, so the iterator is taken from emplace
    // afterwards. Pointers to a map's elements survive such growth, but erasing an entry would
    // break those handed out.
    if (found == known.end()) found = known.emplace(path, read()).first;
    return found->second ? &*found->second : nullptr;
}

}  // namespace

const NodeFileDescription* DescriptionCache::nodeFile(const std::string& path) {
    return findOrRead(_nodeFiles, path, [&] {
        // If a file nests another, both are on the list while the inner one is read.
        _beingRead.push_back(path);
        std::optional<NodeFileDescription> description = NodeFileReader(path).read();
        _beingRead.pop_back();
        return description;
    });
}

const SkeletonDescription* DescriptionCache::skeleton(const std::string& path) {
    return findOrRead(_skeletons, path, [&path] { return readSkeletonFile(path); });
}

bool DescriptionCache::isBeingRead(const std::string& path) const { return std::ranges::count(_beingRead, path) > 0; }

// With 31 files open another may begin, with 32 not.
bool DescriptionCache::mayNestDeeper() const { return _beingRead.size() < kMaxNesting; }

}  // namespace engine
