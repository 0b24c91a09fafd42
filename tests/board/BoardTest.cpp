/*
 * Turns a BoardCase into a level, plays it and compares the result as text. On the way in, signs
 * are split, translated to tile names and laid out by LevelBuilder; on the way out, signOf makes
 * the same signs from the live cells. The load step has to come first, since it sets the board's
 * size for drawing and the seed from which draws are counted.
 */
#include "board/BoardTest.h"

#include "board/cells/GAMEMatrixCellNormal.h"

namespace {

using Rows = BoardCase::Rows;
using Signs = std::vector<std::vector<std::string>>;

constexpr long kSeed = 1;
constexpr int kMostDraws = 1000;
// Set high so that the goals are not met by the few swaps of a case, which would end the level.
constexpr const char* kOutOfReach = "999";

// A sign's place is its colour number less one: R is Normal1 and P is Normal6.
constexpr std::string_view kColorSigns = "ROGBYP";
// Both in the order of NormalCellState, from the row sweeper on.
constexpr std::string_view kStateSigns = "-|+~!@";
// One name fewer than there are signs: '@' has no entry, and tileOf deals with it before looking
// here.
constexpr std::array kStateNames{"hor", "vec", "range", "shenMi", "bomb"};

const std::map<std::string, std::string> kSignsByName{
    {"null", "#"},    {"5xiao", "*"},   {"nut", "N"},       {"yeZi", "L"},       {"bingDu", "V"},     {"bingDuQi", "Q"},
    {"animal", "A"},  {"chongZi", "I"}, {"chongLuan", "E"}, {"chongLuan1", "C"}, {"chongLuan2", "D"}, {"yanShi1", "1"},
    {"yanShi2", "2"}, {"yanShi3", "3"}, {"yanShi4", "4"},   {"yanShi5", "5"},    {"boLi1", "="},      {"boLi2", "-"},
};

// Read downwards: swapping the L with the Y below it lines up three yellows.
constexpr std::string_view kSpareMove = "yyLY";
// Holes this wide keep the spare column from touching the board.
constexpr int kSpareMoveGap = 1;

bool isLocked(const std::string& sign) { return std::islower(sign.front()) != 0; }

// Splits each row into slots. A state sign joins the sign before it, so "R-G" becomes "R-" and
// "G"; at the start of a row it stands alone, as there is nothing to join.
Signs signsOf(const Rows& rows) {
    Signs signs;
    for (const std::string& row : rows) {
        std::vector<std::string>& line = signs.emplace_back();
        for (const char sign : row) {
            if (line.empty() || kStateSigns.find(sign) == kStateSigns.npos) line.emplace_back();
            line.back() += sign;
        }
    }
    return signs;
}

std::string tileOf(std::string sign) {
    // The lock is dropped here because it is written to a layer of its own.
    sign.front() = static_cast<char>(std::toupper(sign.front()));
    if (sign.size() == 1) {
        const auto named = std::ranges::find_if(kSignsByName, [&](const auto& entry) { return entry.second == sign; });
        // A sign without a name, such as a plain R, is passed on as it is.
        return named != kSignsByName.end() ? named->first : sign;
    }
    if (sign.back() == '@') return "colorBall";
    // "R-" gives "horNormal1", and "G!" gives "bombNormal3_timer5".
    return engine::formatted("%sNormal%zu%s", kStateNames.at(kStateSigns.find(sign.back())),
                             kColorSigns.find(sign.front()) + 1, sign.back() == '!' ? "_timer5" : "");
}

std::string signOf(GAMEMatrixCell* cell) {
    const GAMEMatrixCellNormal* piece = asPiece(cell);
    // An empty slot is drawn as '.'; a cell that is no piece must have its name in kSignsByName,
    // or the lookup throws.
    if (!piece) return cell ? kSignsByName.at(cell->_cellName) : ".";

    // The name's last character is taken as the colour number: '3' gives index 2, which is G.
    const char color = kColorSigns[piece->_cellName.back() - '1'];
    std::string sign(1, piece->isLock() ? static_cast<char>(std::tolower(color)) : color);
    if (piece->state() != NORMAL_STATE_NONE) sign += kStateSigns[piece->state() - NORMAL_STATE_HOR];
    return sign;
}

/// A level as large as the case's board with its spare move; whatever else lies outside the board is a hole.
class LevelBuilder final {
public:
    // Keeps a reference to the case, which must outlive the builder.
    explicit LevelBuilder(const BoardCase& setUp) : _setUp(setUp), _signs(signsOf(setUp.board)) {}

    int rows() const { return static_cast<int>(_signs.size()); }
    int cols() const { return static_cast<int>(_signs.front().size()); }

    LevelFixture build() const {
        return {.board = layer([this](Slot slot) { return tileAt(slot); }),
                .properties = properties(),
                .glass = layer([this](Slot slot) { return markAt(_setUp.glass, slot); }),
                .bars = layer([this](Slot slot) { return barAt(slot); }),
                .locks = layer([this](Slot slot) { return isLocked(signAt(slot)) ? "x" : "."; }),
                .objects = objects()};
    }

private:
    bool contains(Slot slot) const { return slot.row < rows() && slot.col < cols(); }

    Rows layer(const std::function<std::string(Slot)>& wordAt) const {
        // A board of 1 row and 3 columns gives 6 rows and 5 columns, with the spare move in column
        // 4 from row 2 down.
        Rows lines(rows() + kSpareMoveGap + kSpareMove.size());
        for (int row = 0; row < std::ssize(lines); ++row) {
            for (int col = 0; col <= cols() + kSpareMoveGap; ++col) lines[row] += wordAt({row, col}) + ' ';
        }
        return lines;
    }

    std::string signAt(Slot slot) const {
        // Slots off the board are answered too, so callers may look at a neighbour without
        // checking the edge.
        if (contains(slot)) return _signs[slot.row].at(slot.col);
        const Direction beyond = slot - Slot{rows() + kSpareMoveGap, cols() + kSpareMoveGap};
        const bool isSpare = _setUp.hasSpareMove && beyond.rows >= 0 && beyond.cols == 0;
        return {isSpare ? kSpareMove[beyond.rows] : '#'};
    }

    std::string tileAt(Slot slot) const {
        // An animal covers several slots but is one tile. It is written at its bottom right slot,
        // the one with no further A to the right or below; the others get '.'.
        const bool isCovered = signAt(slot) == "A" && (signAt(slot + kRight) == "A" || signAt(slot + kDown) == "A");
        return isCovered ? "." : tileOf(signAt(slot));
    }

    std::string markAt(const Rows& marks, Slot slot) const {
        return {contains(slot) && !marks.empty() ? marks[slot.row].at(slot.col) : '.'};
    }

    std::string barAt(Slot slot) const {
        // Shelving puts a bar under each slot of the board and so overrides the case's own bars.
        return contains(slot) && _setUp.gravity == BoardCase::Shelved ? "v" : markAt(_setUp.bars, slot);
    }

    LevelFixture::Properties properties() const {
        LevelFixture::Properties all = _setUp.rules;
        for (int goal = 1; const auto& [name, count] : _setUp.collected) {
            all["target" + std::to_string(goal)] = name;
            all["num" + std::to_string(goal++)] = kOutOfReach;
        }
        // Insert leaves keys that are already there, so the case's rules and collected goals win
        // over these defaults.
        all.insert({{"move", std::to_string(BoardCase::kMoves)}, {"target1", "normal6"}, {"num1", kOutOfReach}});
        // A pipe, even from one hole to itself, keeps the top row from dropping.
        const std::string hole = engine::formatted("{0,%d}", cols());
        // The column just right of the board is always a hole, so the pipe touches no slot in
        // play.
        if (_setUp.gravity != BoardCase::Refilled) all.insert({{"pipeIn1", hole}, {"pipeOut1", hole}});
        return all;
    }

    decltype(LevelFixture::objects) objects() const {
        decltype(LevelFixture::objects) groups;
        if (!_setUp.conveyor.empty()) groups["path1"] = LevelFixture::conveyor(_setUp.conveyor);
        // Lists each slot row by row: with 3 columns, i = 4 is row 1, column 1.
        for (int i = 0; _setUp.keepsLines && i < rows() * cols(); ++i)
            groups["firstNoFreshCells"].push_back({{i / cols(), i % cols()}});
        return groups;
    }

    const BoardCase& _setUp;
    Signs _signs;
};

}  // namespace

void BoardTest::load(const BoardCase& setUp) {
    const LevelBuilder builder(setUp);
    _rows = builder.rows();
    _cols = builder.cols();
    builder.build().writeTo(_data);

    // Started once; later cases in the same test reuse the running driver.
    if (!_driver) start();
    Driver::seed(kSeed);
    ASSERT_TRUE(_driver->playLevel(1)) << testing::PrintToString(_log.take());
    // Seeded again because opening the level may use up numbers, and the swaps must begin at the
    // start of the sequence.
    Driver::seed(kSeed);
}

void BoardTest::playSwaps(const BoardCase& played) {
    for (const auto& [from, to] : played.swaps) swap(from, to);
}

void BoardTest::expectOutcome(const BoardCase& played) const {
    const playtest::LevelState now = level();
    EXPECT_EQ(drawing(), played.after.empty() ? played.board : played.after);
    EXPECT_EQ(now.score, played.score);
    // Each swap is expected to cost one move, unless the board is to stay as it was; then none
    // may.
    EXPECT_EQ(BoardCase::kMoves - now.moves, played.after.empty() ? 0 : std::ssize(played.swaps));
    if (!played.glass.empty()) {
        EXPECT_EQ(draw(&GAMEMatrix::getMatrixSecondCellByRowColIndex), played.glassAfter);
    }
    // Relies on the map's order being the same here as in LevelBuilder, which numbered the goals
    // by it.
    for (std::size_t goal = 0; const auto& [name, count] : played.collected)
        EXPECT_EQ(now.goals.at(goal++).got, count) << name;
    EXPECT_TRUE(board().isIdle());
    expectSound();
}

void BoardTest::playAll(std::span<const BoardCase> cases) {
    for (const BoardCase& played : cases) {
        SCOPED_TRACE(played.what);
        // A failed assertion inside load leaves only load, so it is passed on here to stop before
        // playing on a board that is not there.
        ASSERT_NO_FATAL_FAILURE(load(played));
        playSwaps(played);
        expectOutcome(played);
        EXPECT_EQ(drawsSoFar(), played.draws);
    }
}

int BoardTest::drawsSoFar() {
    // Takes the next number, then replays the sequence from the seed until that number turns up.
    // After 3 draws the fourth is taken, three others go by first, and the answer is 3. The search
    // gives up at kMostDraws.
    const long next = lrand48();
    srand48(kSeed);
    int draws = 0;
    while (draws < kMostDraws && lrand48() != next) ++draws;

    // Puts the generator back to where it stood before the peek.
    srand48(kSeed);
    for (int i = 0; i < draws; ++i) lrand48();
    return draws;
}

Rows BoardTest::draw(GAMEMatrixCell* (GAMEMatrix::*layer)(Slot) const) const {
    Rows lines(_rows);
    // Signs are appended, so the slots of a row must come from left to right.
    for (const Slot slot : board().block({0, 0}, _rows, _cols)) lines[slot.row] += signOf((board().*layer)(slot));
    return lines;
}
