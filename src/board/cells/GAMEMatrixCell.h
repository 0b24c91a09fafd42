#pragma once

#include "board/cells/MatrixCellParam.h"
#include "board/matrix/Direction.h"
#include "core/ResourceIds.h"
#include "data/CellRecipe.h"
#include "engine/scene/Sprite.h"

class GAMEMatrix;

enum CellStateFlag : int {
    CELL_STATE_MOVING = 1,
    CELL_STATE_DESTROYING = 2,
    /// An obstacle has been hit, and takes no further hit until the next action step.
    CELL_STATE_TRIGGING = 4,
    CELL_STATE_LOCK = 8,
    CELL_STATE_DEAD = 16,
};

inline constexpr engine::Size kCellSize{64, 64};

/// Whatever stands in a slot of the board. As it is, it ignores every hit and cannot be destroyed.
class GAMEMatrixCell : public engine::Node {
public:
    /// The cell of a create string such as "normal3" or "yanShi2"; null when it names none.
    static GAMEMatrixCell* create(std::string_view createString);

    /// Something destroys the cell's slot.
    virtual MatrixCellResult destroy(const MatrixCellParam& /*param*/) { return {}; }
    /// A piece beside or above the cell has been destroyed.
    virtual MatrixCellResult trigged(const MatrixCellParam& /*param*/) { return {}; }
    virtual bool lockStart() { return false; }
    virtual bool lockEnd() { return false; }
    virtual bool lockDirectly() { return false; }
    virtual bool runNormalAction() { return false; }

    /// Goes without an effect or a blast, to make room for the special that its line has earned.
    MatrixCellResult destroyDirectlly(const MatrixCellParam& param);
    void kickByChongZi(bool toLeft);
    int calculateScores(const MatrixCellParam& param) const;

    void swapMove(Direction step, float secondsPerCell);
    void addMoveAction(engine::Action action) { _moveActions.push_back(std::move(action)); }
    /// Plays the queued falls and slides, and holds the board until the cell has landed.
    void startMoveAction();

    bool isMoving() const { return hasState(CELL_STATE_MOVING); }
    bool isDestroying() const { return hasState(CELL_STATE_DESTROYING); }
    bool isTrigging() const { return hasState(CELL_STATE_TRIGGING); }
    bool isLock() const { return hasState(CELL_STATE_LOCK); }
    bool isDead() const { return hasState(CELL_STATE_DEAD); }
    /// Destroyed, on its way there, or no longer on a board. Whoever held the cell across frames asks this first.
    bool isGone() const { return isDestroying() || isDead() || !board(); }
    bool isColored() const { return _cellType >= CELL_TYPE_NORMAL1 && _cellType <= CELL_TYPE_NORMAL6; }

    GAMEMatrix* board() const;
    /// The slot at the cell's position.
    Slot slot() const;

    CellType _cellType = CELL_TYPE_UNSET;
    /// It falls, slides and is reshuffled.
    bool _canMove = true;
    bool _canMatch = true;
    bool _canSwap = true;
    /// It has lain in a horizontal and a vertical line at once; never cleared.
    bool _inCrossLine = false;
    /// The create string of the cell as it is now.
    std::string _cellName;
    /// The pipes that it has gone through during this move.
    std::vector<std::size_t> _pipesPassed;

protected:
    enum class Mobility { Fixed, Loose };

    GAMEMatrixCell() { setSize(kCellSize); }

    /// For every kind of cell that never lies in a line.
    void initUnmatchable(CellType type, std::string name, Mobility mobility, int baseScore = 0);
    void setSelfSprite(GAME_RES_IMG_ID picture);

    void addState(CellStateFlag flag) { _cellState |= flag; }
    void removeState(CellStateFlag flag) { _cellState &= ~flag; }
    /// Ends the trigging state in the next action step, after `lastly`.
    void trigUntilNextStep(engine::Callback lastly = {});

    virtual void dispatchDestroyEvent();
    void reportCollected(std::string name) const;
    virtual void leaveGrid();
    /// Reports the goal, holds the board and leaves the grid. `finishDestroyAfter` must follow.
    void beginDestroy();
    void hideChildren();
    void playDestroyEffect(GAME_RES_EFFECT_ID effect);
    /// With no delay, in the next action step.
    void finishDestroyAfter(float seconds);
    /// Plays the effect and lingers for it, unless the caller wants none.
    void vanish(const MatrixCellParam& param, GAME_RES_EFFECT_ID effect, float seconds);

    /// The cascade counter multiplies the points during a cascade, the caller's rate otherwise.
    int multiplied(int points, const MatrixCellParam& param) const;
    /// Reports points to the level.
    MatrixCellResult award(int score, bool showScore);
    int trigAround(const MatrixCellParam& param);
    int trigBg(const MatrixCellParam& param);

    engine::Sprite* _selfSprite = nullptr;
    int _baseScore = 0;
    int _groupIndex = 0;

private:
    bool hasState(CellStateFlag flag) const { return (_cellState & flag) != 0; }
    void swapMoveCallBack();
    void land();
    void die();
    void showScoresNumSelf(int score);

    int _cellState = 0;
    std::vector<engine::Action> _moveActions;
};

using CellRef = engine::RefPtr<GAMEMatrixCell>;
using CellList = std::vector<CellRef>;

/// The cell, which may be null, can lie in a line of that colour.
inline bool isMatchable(const GAMEMatrixCell* cell, CellType color) {
    return cell && cell->_canMatch && cell->_cellType == color;
}
