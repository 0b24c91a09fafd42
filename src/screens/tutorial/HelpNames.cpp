/*
 * Resolves the names and points of a step file to things in the running scene. A name with the
 * slot prefix is read as a row and column and placed through the board's matrix; other names are
 * searched for among the scene's nodes. Results are looked up afresh on each call, and a missing
 * board or node gives an empty optional.
 */
#include "screens/tutorial/HelpNames.h"

#include "board/matrix/GAMEMatrix.h"
#include "board/world/GAMEWorld.h"
#include "core/GAMEUtility.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneController.h"

using namespace engine;

namespace help_names {

namespace {

constexpr std::string_view kSlotPrefix = "_matrixNode_";
// The prefix fills indexes 0 to 11, so in "_matrixNode_row2col5" the 2 is at 15 and the 5 at 19.
// Each index holds a single digit.
constexpr std::size_t kRowDigit = 15;
constexpr std::size_t kColDigit = 19;

// The length is checked before the character is read, so a name that is too short gives -1, as a
// non-digit does.
int digitAt(std::string_view name, std::size_t index) {
    return index < name.size() && name[index] >= '0' && name[index] <= '9' ? name[index] - '0' : -1;
}

std::optional<Vec2> positionOf(std::string_view name) {
    if (const std::optional<Slot> slot = slotNamed(name)) {
        const GAMEMatrix* matrix = board();
        return matrix ? std::optional(matrix->toWorld(matrix->getNodePositionByRowColIndex(*slot))) : std::nullopt;
    }
    if (const Node* node = nodeNamed(name)) return node->worldPosition();
    logWarning("shit! helpSystem can not find the node!");
    return std::nullopt;
}

}  // namespace

// "_matrixNode_rowXcol5" still gives a slot, {-1, 5}; nothing is returned just when the prefix is
// absent.
std::optional<Slot> slotNamed(std::string_view name) {
    if (!name.starts_with(kSlotPrefix)) return std::nullopt;
    return Slot{digitAt(name, kRowDigit), digitAt(name, kColDigit)};
}

Node* nodeNamed(std::string_view name) { return GAMEUtility::seekNodeByName(scenes().runningScene(), name); }

GAMEMatrix* board() {
    const GAMEWorld* world = GAMEWorld::getCurrGameWorld();
    return world ? world->_matrix : nullptr;
}

// A point needs no lookup and so cannot fail. A name that is not found yields nothing, whatever
// the delta.
std::optional<Vec2> locate(const HelpPlacement& placement) {
    if (const auto* point = std::get_if<Vec2>(&placement.origin)) return *point + placement.delta;
    const std::optional<Vec2> origin = positionOf(std::get<std::string>(placement.origin));
    return origin ? std::optional(*origin + placement.delta) : std::nullopt;
}

}  // namespace help_names
