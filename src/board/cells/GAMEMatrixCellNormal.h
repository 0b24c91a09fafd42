#pragma once

#include "board/cells/LockableCell.h"
#include "engine/text/Label.h"

/// The coloured piece that lines are made of. Its colour is its `_cellType`; on top of that it has one state.
class GAMEMatrixCellNormal final : public LockableCell, public engine::Creatable<GAMEMatrixCellNormal> {
public:
    using Creatable::create;

    /// A piece that announces itself with its sound.
    static GAMEMatrixCellNormal* createSpecial(CellType color, NormalCellState state);
    /// The colours of the level's plain drop types, in their order.
    static std::vector<CellType> dropColors();

    bool init(CellType color);

    NormalCellState state() const { return _normalCellState; }
    /// With `done`, the new state's idle effect stays hidden: the piece is about to go off.
    void setNormalCellState(NormalCellState state, const engine::Callback& done = {}, bool withSound = true);
    bool isSpecialState() const { return state() != NORMAL_STATE_NONE && state() != NORMAL_STATE_COLOR_BALL; }
    bool isSweeper() const { return state() == NORMAL_STATE_HOR || state() == NORMAL_STATE_VEC; }
    bool isMultipleDestroyState() const { return isSweeper() || state() == NORMAL_STATE_RANGE; }

    MatrixCellResult destroy(const MatrixCellParam& param) override;
    bool lockDirectly() override;
    /// Plays this sweeper's streak, in its colour and direction, at a point of the board.
    void playSweepEffect(engine::Vec2 point) const;

    /// Ignored unless the piece is a timer bomb.
    void setBombTimerNum(int moves);
    int bombTimerNum() const { return _bombTimerNum; }
    bool isBombAboutToExplode() const { return state() == NORMAL_STATE_BOMB && _bombTimerNum <= 1; }

    /// A colour ball takes another colour, which counts at once.
    void changeColor();
    /// A virus takes the slot, unless the piece has left it.
    void changeToBingDu();

    /// A colour bomb has turned the piece into a special, which a lock does not hold back.
    bool _destroyThroughLock = false;

private:
    // States (GAMEMatrixCellNormal.cpp)
    int colorIndex() const { return _cellType - CELL_TYPE_NORMAL1; }
    bool standsInGrid() const;
    void showPicture();
    void updateName();
    engine::Node* showIdleEffect();
    void randomSetType(CellType exclude);

    // The timer bomb (PieceTimerBomb.cpp)
    void updateBombState();
    void armBomb();
    void defuseBomb();
    void showBombWarning();
    void bombStateCustomEventCallBack();
    void explode();

    // Destruction (PieceDestruction.cpp)
    void dispatchDestroyEvent() override;
    std::vector<Slot> blastSlots() const;
    void addSweep(Direction step, std::vector<Slot>& slots) const;
    int checkByState(const MatrixCellParam& param, const std::vector<Slot>& blast);
    void playBlastEffect(const MatrixCellParam& param) const;
    int getSelfStateScore() const;
    GAME_RES_EFFECT_ID getHorVecDestroyEffectName() const;

    // The mystery piece (PieceMystery.cpp)
    static std::string_view drawShenMiOutcome();
    void processShenMi(std::string_view outcome);

    NormalCellState _normalCellState = NORMAL_STATE_NONE;
    int _bombTimerNum = 5;
    engine::Label* _bombTimerLabel = nullptr;
    engine::ListenerId _bombTimerListener = engine::ListenerId::None;
};

/// The cell as a coloured piece; null when it is none.
inline GAMEMatrixCellNormal* asPiece(GAMEMatrixCell* cell) {
    return cell && cell->isColored() ? static_cast<GAMEMatrixCellNormal*>(cell) : nullptr;
}
