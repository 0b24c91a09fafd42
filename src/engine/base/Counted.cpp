#include "engine/base/Counted.h"

#include <vector>

namespace engine {
namespace {

std::vector<RefPtr<Counted>> deferred;

}  // namespace

void Counted::drop() {
    if (--_holders > 0) return;
    // Weak references must not lead into an object that is being taken apart.
    _lifeSign.reset();
    delete this;
}

std::weak_ptr<void> Counted::lifeSign() {
    if (!_lifeSign) _lifeSign = std::make_shared<char>();
    return _lifeSign;
}

void holdForFrame(Counted* object) { deferred.emplace_back(object); }

void releaseDeferred() {
    // A destructor may defer further objects.
    while (!deferred.empty()) std::exchange(deferred, {}).clear();
}

}  // namespace engine
