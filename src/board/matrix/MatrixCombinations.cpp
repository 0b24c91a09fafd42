/*
 * Resolves a swap of two specials, or of a colour bomb and a coloured piece, as one combined
 * blast. checkSwapCellSpecialCase() sorts the pending swap by kind and hands it to one of the
 * combine methods, which take score rate, goal name and bonus from the constants below. Sweepers
 * and area bombs are destroyed within the call. Colour bombs first play a charging effect; their
 * beams start in its callback, when the swap has already been cleared.
 */
#include "board/Shorthands.h"
#include "board/cells/GAMEMatrixCellNormal.h"
#include "board/matrix/GAMEMatrix.h"
#include "core/GameEvents.h"
#include "engine/event/EventDispatcher.h"

using namespace engine;

struct Combination {
    /// What levels call it as a goal; one without a name has no bonus either.
    const char* name;
    float scoreRate;
    int bonus;

    constexpr MatrixCellParam param() const { return MatrixCellParam::withRate(scoreRate); }
    /// For the swapped cells themselves, whose own show would drown the combination's.
    constexpr MatrixCellParam quietParam() const { return {.scoreRate = scoreRate, .showSpecialEffect = false}; }
    // Switches chain5Xiao off for colour bombs whose beams are sent from the combine methods here.
    constexpr MatrixCellParam colorBombParam() const { return {.scoreRate = scoreRate, .chain5Xiao = false}; }
};

namespace {

constexpr Combination kTwoSweepers{"hengShuJiaHengShu", 3, 500};
constexpr Combination kSweeperAndAreaBomb{"hengShuJiaFangXing", 3.5F, 1000};
constexpr Combination kTwoAreaBombs{"fangXingJiaFangXing", 4, 1500};
constexpr Combination kColorBombAndPiece{nullptr, 2.5F, 0};
constexpr Combination kColorBombAndSweeper{"hengShuJiaWuXiao", 4, 2000};
constexpr Combination kColorBombAndAreaBomb{"fangXingJiaWuXiao", 4, 2500};
constexpr Combination kTwoColorBombs{"wuXiaoJiaWuXiao", 5, 5000};

constexpr int kBigBlastSide = 6;

bool isColorBomb(const GAMEMatrixCell* cell) { return cell->_cellType == CELL_TYPE_5XIAO; }

// Row and column are taken separately, so the result may be neither slot: (2,5) and (3,4) give
// (2,4).
Slot topLeftOf(Slot a, Slot b) { return {std::min(a.row, b.row), std::min(a.col, b.col)}; }

}  // namespace

bool GAMEMatrix::checkSwapCellSpecialCase() {
    if (!isSwapPending()) return false;
    GAMEMatrixCellNormal* first = asPiece(_swapCellFirst);
    GAMEMatrixCellNormal* second = asPiece(_swapCellSecond);
    const bool combined =
        first && second ? checkSwapCellSpecialCaseAllNormal(*first, *second) : checkSwapCellSpecialCase5xiao();
    // A swap that combines nothing stays pending, so the caller can still treat it as an ordinary
    // one.
    if (combined) clearSwap();
    return combined;
}

bool GAMEMatrix::checkSwapCellSpecialCaseAllNormal(GAMEMatrixCellNormal& first, GAMEMatrixCellNormal& second) {
    // A special swapped with a plain piece is no combination. Past this line, whatever is not a
    // sweeper is taken for an area bomb.
    if (!first.isMultipleDestroyState() || !second.isMultipleDestroyState()) return false;

    if (first.isSweeper() && second.isSweeper()) {
        combineSweepers();
    } else if (first.isSweeper()) {
        combineSweeperAndAreaBomb(first, second);
    } else if (second.isSweeper()) {
        combineSweeperAndAreaBomb(second, first);
    } else {
        combineAreaBombs();
    }
    return true;
}

bool GAMEMatrix::checkSwapCellSpecialCase5xiao() {
    GAMEMatrixCell* bomb = _swapCellFirst;
    GAMEMatrixCell* partner = _swapCellSecond;
    // The colour bomb may be on either side of the swap; after this line it is in bomb, if there
    // is one at all.
    if (!isColorBomb(bomb)) std::swap(bomb, partner);
    if (!isColorBomb(bomb) || !(isColorBomb(partner) || partner->isColored())) return false;

    if (isColorBomb(partner)) {
        combineColorBombs();
    } else {
        combineColorBombAndPiece(*bomb, *asPiece(partner));
    }
    return true;
}

Vec2 GAMEMatrix::swapMidpoint() const { return midpoint(_swapCellFirst->position(), _swapCellSecond->position()); }

// The move is charged before anything is destroyed, so that the points and the viruses count for this move.
void GAMEMatrix::startCombination(const Combination& combination) {
    justUseMove();
    // Without a name the move is still spent, but there is no bonus and no goal event.
    if (!combination.name) return;
    showScoresNum(combination.bonus, swapMidpoint());
    const TargetCollectData collected{combination.name, toWorld(swapMidpoint())};
    // Listeners get the address of a local, so they must read it before send() returns.
    events().send(EVENT_CHECK_TARGET_COLLECT, &collected);
}

void GAMEMatrix::combineSweepers() {
    startCombination(kTwoSweepers);
    _swapCellFirst->destroy(kTwoSweepers.param());
    _swapCellSecond->destroy(kTwoSweepers.param());
}

void GAMEMatrix::combineSweeperAndAreaBomb(GAMEMatrixCellNormal& sweeper, GAMEMatrixCellNormal& areaBomb) {
    startCombination(kSweeperAndAreaBomb);
    // Only the area bomb is destroyed by itself. The sweeper's slot lies inside the band, so
    // destroySlots() is given it with the rest.
    areaBomb.destroy(kSweeperAndAreaBomb.quietParam());

    // The band reaches one line beyond the two cells on either side.
    const Slot origin = sweeper.slot();
    // Take a row sweeper at (4,3). With the area bomb beside it at (4,4), the corner row is 3 and
    // the band is 3 rows high, rows 3 to 5. With the bomb below at (5,3), it is 4 rows high, rows
    // 3 to 6. Both run across all columns.
    const Slot corner = topLeftOf(origin, areaBomb.slot()) + kUp + kLeft;
    const Direction apart = areaBomb.slot() - origin;
    const bool sweepsRows = sweeper.state() == NORMAL_STATE_HOR;
    const std::vector<Slot> band = sweepsRows ? block({corner.row, 0}, 3 + std::abs(apart.rows), _cols)
                                              : block({0, corner.col}, _rows, 3 + std::abs(apart.cols));

    destroySlots(band, kSweeperAndAreaBomb.param());
    for (const Slot slot : band) {
        // Gives one effect per swept line, level with the sweeper's own column or row.
        if (sweepsRows ? slot.col == origin.col : slot.row == origin.row)
            sweeper.playSweepEffect(getNodePositionByRowColIndex(slot));
    }
}

void GAMEMatrix::combineAreaBombs() {
    startCombination(kTwoAreaBombs);
    _swapCellFirst->destroy(kTwoAreaBombs.quietParam());
    _swapCellSecond->destroy(kTwoAreaBombs.quietParam());

    // Cells at (4,4) and (4,5) give the corner (2,2), and the block covers rows and columns 2 to
    // 7. Near the top or left edge the corner goes negative, so block() or destroySlots() has to
    // drop slots off the board.
    const Slot corner = topLeftOf(_swapCellFirst->slot(), _swapCellSecond->slot()) + kUp * 2 + kLeft * 2;
    destroySlots(block(corner, kBigBlastSide, kBigBlastSide), kTwoAreaBombs.param());
    playEffect(EFFECT_5X5BAOZHA, swapMidpoint(), Z_BLAST_EFFECT);
}

// The board stays locked until the effect's last frame, and release runs right after the unlock.
void GAMEMatrix::chargeColorBomb(const GAMEMatrixCell& bomb, Callback release) {
    playSound(SOUND_EFFECT_5XIAO_SHENGCHENG);
    holdForEffect(EFFECT_WUXIAO_SHENGCHENG, bomb.position(), Z_BLAST_EFFECT, std::move(release));
}

void GAMEMatrix::combineColorBombAndPiece(GAMEMatrixCell& bomb, GAMEMatrixCellNormal& piece) {
    // The pointer doubles as a tag: the callback compares addresses to choose between plain beams
    // and new specials. The constants are static, so it stays valid after this method returns.
    const Combination* combination = &kColorBombAndPiece;
    if (piece.isMultipleDestroyState())
        combination = piece.isSweeper() ? &kColorBombAndSweeper : &kColorBombAndAreaBomb;

    // The colour is copied now, but the cells of that colour are looked up only at release, as the
    // board stands then.
    chargeColorBomb(bomb, [this, combination, bomb = RefPtr(&bomb), color = piece._cellType] {
        bomb->destroy(combination->colorBombParam());
        if (combination == &kColorBombAndPiece) {
            beamDestroy(bomb->position(), cellsOfType(color), combination->scoreRate);
        } else {
            beamSpecials(bomb->position(), color, combination == &kColorBombAndAreaBomb);
        }
        playSound(SOUND_EFFECT_FA_SHE);
    });
    // This needs both swapped cells for the midpoint, so it cannot wait for the callback: the swap
    // is cleared before that.
    startCombination(*combination);
}

// The new specials all go off together, on the first frame after the last beam has landed.
void GAMEMatrix::beamSpecials(Vec2 from, CellType color, bool areaBombs) {
    for (GAMEMatrixCell* cell : cellsOfType(color)) {
        beamAt(from, cell, [this, piece = asPiece(cell), areaBombs] {
            // Each piece draws for itself, so one combination can mix row and column sweepers.
            const auto anySweeper = [] {
                return GAMEUtility::RandomInt(0, 1) == 0 ? NORMAL_STATE_HOR : NORMAL_STATE_VEC;
            };
            piece->setNormalCellState(areaBombs ? NORMAL_STATE_RANGE : anySweeper(),
                                      [&] { _explodeList.emplace_back(piece); });
            piece->_destroyThroughLock = true;
        });
    }
}

void GAMEMatrix::combineColorBombs() {
    // The callback carries both cells itself, because the swap is cleared while the effect is
    // still playing.
    chargeColorBomb(*_swapCellFirst, [this, first = _swapCellFirst, second = _swapCellSecond] {
        first->destroy(kTwoColorBombs.colorBombParam());
        second->destroy(kTwoColorBombs.colorBombParam());
        beamDestroy(first->position(), cells(), kTwoColorBombs.scoreRate);
        playEffect(EFFECT_WUXIAOQUANPING_BAOZHA, first->position(), Z_BLAST_EFFECT);
    });
    startCombination(kTwoColorBombs);
}
