#pragma once

#include <map>
#include <span>

#include "board/GAMEItems.h"
#include "board/cells/GAMEMatrixCell.h"
#include "board/matrix/BoardZOrder.h"
#include "board/matrix/SlotGrid.h"

class GAMEMapPathNode;
class GAMEMatrixCellBlockSwap;
class GAMEMatrixCellNormal;
class GAMEUseItemTipNode;
class GAMEWorld;
struct Combination;
struct Quarter;

enum GAMEMatrixEvent { MATRIX_EVENT_LOCK, MATRIX_EVENT_UNLOCK };

/// The board. Its origin is the centre of the grid and row 0 is the top row. The cells are its children; three grids
/// say which stands where.
///
/// Every animation that the game must wait for holds a lock, and `update` takes the next step of a move whenever there
/// is none. Each group of members below has a source file of its own.
class GAMEMatrix final : public engine::Node {
public:
    GAMEMatrix(int rows, int cols);

    // Set-up (MatrixSetup.cpp)

    /// The board of the loaded level, locked until "enterPlayScene".
    static GAMEMatrix* createMatrix(int rows, int cols);

    // Slots (MatrixGrid.cpp)

    /// Every slot in scan order: the rows from the top, each from the left.
    std::span<const Slot> slots() const { return _slots; }
    /// The slots of a block in scan order, without those off the board.
    std::vector<Slot> block(Slot topLeft, int rows, int cols) const;
    bool contains(Slot slot) const { return _matrixCells.contains(slot); }
    bool isEmpty(Slot slot) const { return contains(slot) && !_matrixCells[slot]; }
    GAMEMatrixCell* getMatrixCellByRowColIndex(Slot slot) const { return _matrixCells[slot]; }
    GAMEMatrixCell* getMatrixSecondCellByRowColIndex(Slot slot) const { return _matrixSecondCells[slot]; }
    GAMEMatrixCellBlockSwap* barAt(Slot slot) const { return _matrixBlockSwapCells[slot]; }
    /// The coloured piece in a slot, if that is what it holds.
    GAMEMatrixCellNormal* pieceAt(Slot slot) const;
    std::optional<Slot> getRowColIndexByCell(const GAMEMatrixCell* cell) const { return _matrixCells.find(cell); }
    /// The main layer's cells in scan order; an animal comes once for each of its slots.
    CellList cells() const;
    CellList cellsOfType(CellType type) const;
    std::vector<GAMEMatrixCellNormal*> pieces() const;

    bool addCellToMatrixCells(GAMEMatrixCell* cell, Slot slot) { return _matrixCells.put(slot, cell); }
    bool removeCellFromMatrixCells(const GAMEMatrixCell* cell) { return _matrixCells.remove(cell); }
    bool removeCellFromMatrixSecondCells(const GAMEMatrixCell* cell) { return _matrixSecondCells.remove(cell); }
    /// `corner` is the bottom-right slot of the animal's block.
    void addAnimalToMatrix(GAMEMatrixCell* animal, Slot corner);
    void removeAnimalFromMatrix(Slot corner) { addAnimalToMatrix(nullptr, corner); }
    /// Attaches a new cell and stands it in a slot of the main layer.
    void placeCell(GAMEMatrixCell* cell, Slot slot);
    /// The same for a special that has just been made, with its flash.
    void placeSpecial(GAMEMatrixCell* special, Slot slot);
    /// The old cell goes without a goal, score or sound.
    void replaceCell(GAMEMatrixCell& old, GAMEMatrixCell* successor);

    engine::Vec2 getNodePositionByRowColIndex(Slot slot) const;
    /// -1 off the board.
    int getRowIndexByPoint(engine::Vec2 point) const;
    int getColIndexByPoint(engine::Vec2 point) const;
    Slot slotAt(engine::Vec2 point) const { return {getRowIndexByPoint(point), getColIndexByPoint(point)}; }
    /// The way of a step, in the board's space.
    static engine::Vec2 distanceOf(Direction step);
    /// A bar of either slot lies on the edge between the slot and that neighbour.
    bool isBarred(Slot slot, Direction side) const;
    /// Neither a hole nor off the board.
    bool isPlayable(Slot slot) const;

    // The loop (MatrixLoop.cpp)

    void update(float seconds) override;
    void processEvent(GAMEMatrixEvent event);
    /// The board waits for the player: nothing is moving or pending, and the last move's aftermath is done.
    bool isIdle() const;

    // Touch and swap (MatrixInput.cpp)

    bool checkSwapable(Slot from, Slot to) const;
    /// Aims the chosen booster at a random target; false when there is none.
    bool startUseItemState();
    void endUseItemState();
    GAMEMatrixCell* useItemTarget() const { return _matrixCells[_useItemSlot]; }

    // Lines (MatrixLines.cpp, MatrixLineDestruction.cpp)

    bool isInHorLineArray(const GAMEMatrixCell* cell) const;
    bool isInVecLineArray(const GAMEMatrixCell* cell) const;
    bool isInCrossLineArray(const GAMEMatrixCell* cell) const;
    /// Hits the four neighbours of a slot that lie in no line, and returns their points.
    int trigNeighbours(Slot slot, const MatrixCellParam& param);
    /// Hits the second-layer cell of a slot, and returns its points.
    int trigSecondCell(Slot slot, const MatrixCellParam& param);
    /// Destroys what the slots hold, one after the other, and returns the points.
    int destroySlots(std::span<const Slot> slots, const MatrixCellParam& param);

    // Effects (MatrixEffects.cpp)

    /// Plays an effect once. At its last frame it removes itself and calls `done`.
    engine::Node* playEffect(GAME_RES_EFFECT_ID effect, engine::Vec2 point, BoardZOrder zOrder,
                             engine::Callback done = {});
    /// The same, but the board is locked until then.
    engine::Node* holdForEffect(GAME_RES_EFFECT_ID effect, engine::Vec2 point, BoardZOrder zOrder,
                                engine::Callback done = {});
    /// A colour bomb's beam.
    void wuXiaoFly(engine::Vec2 from, engine::Vec2 to, engine::Callback landed);
    /// Holds the board while a beam flies to the cell; `hit` is skipped when the cell has gone meanwhile.
    void beamAt(engine::Vec2 from, GAMEMatrixCell* target, engine::Callback hit);
    /// Sends a beam that destroys to each of the cells.
    void beamDestroy(engine::Vec2 from, const CellList& targets, float scoreRate);
    /// The colour of a random piece beside the slot, or any colour when there is none.
    CellType randomColorAround(Slot slot) const;
    void showScoresNum(int score, engine::Vec2 point);

    // Boosters that fly onto the board (MatrixItems.cpp)

    /// One random plain piece becomes a sweeper.
    void giveItemCell();

    /// The board does nothing while this is not 0.
    int _lockCount = kLockedUntilPlayStarts;
    /// The cascade counter of the current move.
    int _lianXiaoTimes = 0;
    const int _rows;
    const int _cols;
    GAMEUseItemTipNode* _useItemTipNode = nullptr;

private:
    static constexpr int kLockedUntilPlayStarts = 100;

    enum class LineKind { Horizontal, Vertical, Merged };
    struct EarnedSpecial {
        GAMEMatrixCell* cell;
        float scoreRate;
    };
    using Lines = std::vector<CellList>;
    using Pieces = std::vector<GAMEMatrixCellNormal*>;

    // MatrixSetup.cpp
    void initMatrix();
    void initMatrixData();
    void initMainCell(Slot slot);
    void firstInLineCellCheck();
    void replaceCellsOfLinedArrays();

    // MatrixGrid.cpp
    /// Attaches a node, which may be null, at the centre of a slot.
    void attachAt(engine::Node* node, Slot slot, BoardZOrder zOrder);

    // MatrixFrame.cpp
    void drawBg();
    void drawAround();
    void drawAroundCorner();
    void drawAroundUp();
    void drawAroundDown();
    void drawAroundLeft();
    void drawAroundRight();
    void drawAroundQuarters(Slot outside, std::initializer_list<Quarter> quarters);
    void drawNullCell();
    void initPipeTips();
    void initNutDestinationTips();
    void attachBeyondEdge(engine::Node& marker, Slot slot, Direction side, BoardZOrder zOrder);

    // MatrixLoop.cpp
    bool advanceMove();
    bool advanceEndOfMove(GAMEWorld& world, float seconds);
    bool checkLevelEnd(GAMEWorld& world);
    static void endLevelAsGoalsStand();
    static void endEndlessCascade();
    bool isSwapPending() const { return _swapCellFirst && _swapCellSecond; }
    void clearSwap();
    void justUseMove();

    // MatrixInput.cpp
    void initTouch();
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    bool onTouchBeganUseItemState(Slot slot);
    bool canAimAt(Slot slot) const;
    void aimAt(Slot slot);
    void swapTwoCellPosition(Slot first, Slot second, bool swapBack);

    // MatrixLines.cpp
    bool checkLinedCell();
    bool findHorLinedCell(Slot slot) { return findLinedCell(slot, kRight, _horLinedCells); }
    bool findVecLinedCell(Slot slot) { return findLinedCell(slot, kDown, _vecLinedCells); }
    bool findLinedCell(Slot start, Direction step, Lines& lines);
    void findCrossLinedCell(const GAMEMatrixCell* pivot);
    void addDumplicateCrossCell(const GAMEMatrixCell* cell);
    bool hasLines() const { return !_horLinedCells.empty() || !_vecLinedCells.empty() || !_crossLinedCells.empty(); }
    void clearLines();

    // MatrixLineDestruction.cpp
    void cellsDestroy();
    int normalCellsDestroy(CellList line, LineKind kind);
    float leaveSpecial(CellList& line, LineKind kind);
    static EarnedSpecial earnedSpecial(const CellList& line, LineKind kind);
    GAMEMatrixCell* cellToBecomeSpecial(const CellList& line) const;
    static bool isHaveFiveTogtherInLine(const CellList& cells);
    int normalCellDestroyTrigAround(Slot slot, float scoreRate);
    bool checkExplodeCell();

    // MatrixEffects.cpp
    engine::Vec2 screenCenter() const;
    void lianXiaoTips();

    // MatrixGravity.cpp
    bool matrixCellMoveCheck();
    bool fallStraight();
    bool slideOne();
    bool checkDropDownable(Slot slot) const;
    bool checkDropDownableSlash(Slot slot, Direction side) const;
    bool searchPathStraightLineForCell(Slot slot);
    bool searchPathSlashLineForCell(Slot slot);
    void stepCell(Slot from, Slot to);
    bool checkPipe(Slot exit);
    bool isSpawnSlot(Slot slot) const;
    bool checkNewCell(Slot slot);
    GAMEMatrixCell* newCell(Slot slot, int stackIndex);
    GAMEMatrixCell* drawNewCell(Slot slot) const;
    GAMEMatrixCell* drawSpecialDrop(std::vector<std::string> types, std::vector<float> ratios) const;
    bool isHaveNutInMatrix() const;
    bool checkNut();

    // MatrixCombinations.cpp
    bool checkSwapCellSpecialCase();
    bool checkSwapCellSpecialCaseAllNormal(GAMEMatrixCellNormal& first, GAMEMatrixCellNormal& second);
    bool checkSwapCellSpecialCase5xiao();
    void combineSweepers();
    void combineSweeperAndAreaBomb(GAMEMatrixCellNormal& sweeper, GAMEMatrixCellNormal& areaBomb);
    void combineAreaBombs();
    void combineColorBombAndPiece(GAMEMatrixCell& bomb, GAMEMatrixCellNormal& piece);
    void combineColorBombs();
    void chargeColorBomb(const GAMEMatrixCell& bomb, engine::Callback release);
    void beamSpecials(engine::Vec2 from, CellType color, bool areaBombs);
    void startCombination(const Combination& combination);
    engine::Vec2 swapMidpoint() const;

    // MatrixHints.cpp
    bool checkNoPossibleMoves();
    void findPossibleMovesHorLinedCell(Slot slot) { findPossibleLines(slot, kRight, {kUp, kDown}); }
    void findPossibleMovesVecLinedCell(Slot slot) { findPossibleLines(slot, kDown, {kLeft, kRight}); }
    void findPossibleLines(Slot start, Direction along, std::array<Direction, 2> across);
    void findPossibleMovesSpecialCase(Slot slot);
    void checkNoOperationTips();

    // MatrixReshuffle.cpp
    void playNoPossibleMovesTip();
    void playNoMovesAnimateOne();
    void playNoMovesAnimateOneCallBack();
    void noPossibleMovesChange();
    void findPossibleCanMovesCell();
    void refreshCanMoveCellsPos();
    void playNoMovesAnimateTwo();
    void playNoMovesAnimateTwoCallBack();
    static bool checkCanChangePosWhenRefresh(const GAMEMatrixCell* cell);

    // MatrixAfterMove.cpp
    bool checkBingDu();
    bool spreadFrom(CellType sourceType);
    void initMapPath();
    bool checkMapPath();
    void carry(GAMEMatrixCell* cell, Slot from, Slot to);
    bool checkColorBall();
    bool isBombAboutToExplode() const;

    // MatrixItems.cpp
    void initItemCells();
    Pieces itemCandidates() const;
    bool replaceCellToItemCell(Pieces& candidates, itemId id, int order);
    void landItem(GAMEMatrixCellNormal& piece, itemId id);

    // MatrixBonusTime.cpp
    void bonusTimeTip();
    void updateSuperTime(GAMEWorld& world);
    bool checkExplodeSpecialSuperTime();
    bool checkShootSpecialSuperTime(GAMEWorld& world);
    void shootStar(GAMEWorld& world, GAMEMatrixCellNormal* piece, float delay);
    void levelComplete();
    void levelCompleteCallBack();

    std::vector<Slot> _slots;
    SlotGrid<GAMEMatrixCell> _matrixCells;
    SlotGrid<GAMEMatrixCell> _matrixSecondCells;
    SlotGrid<GAMEMatrixCellBlockSwap> _matrixBlockSwapCells;
    std::vector<engine::Sprite*> _aroundSprites;
    std::vector<std::vector<GAMEMapPathNode*>> _mapPaths;

    // The player's hand
    Slot _touchSlot = kNoSlot;
    /// The cell that the player moved, and the one that it changed places with.
    CellRef _swapCellFirst;
    CellRef _swapCellSecond;
    bool _useItemState = false;
    Slot _useItemSlot = kNoSlot;

    // Work for a later frame
    Lines _horLinedCells;
    Lines _vecLinedCells;
    Lines _crossLinedCells;
    CellList _crossPivotCells;
    CellList _explodeList;
    /// How many cells each spawn slot has dropped in the current gravity pass.
    std::map<std::string, int> _dropCounters;

    // The aftermath of a move. Its steps count as done until the first move.
    bool _moveUsed = false;
    bool _bingDuHit = false;
    bool _bingDuChecked = true;
    bool _mapPathChecked = true;
    bool _colorBallChecked = true;
    bool _superTime = false;
    /// The last update found nothing to do, and no animation has begun or ended since.
    bool _atRest = false;
    /// Since the board was last at rest, or bonus time last shot its stars.
    int _fallsInARow = 0;

    // Hints and reshuffles
    float _idleTime = 0;
    std::vector<CellList> _possibleMoves;
    int _noMovesChangeTimes = 0;
    std::vector<Slot> _refreshSlots;
    CellList _refreshCells;
};
