/*
 * Gives the coloured piece its colour, state and looks. Each change of state goes through
 * setNormalCellState, which stores the state, lets a colour ball draw its colour, and then derives
 * picture, name, timer and idle effect from both. The state is also the index into kStateLooks.
 * Later changes, such as a new ball colour or a virus taking over, first check that the piece is
 * still there.
 */
#include "board/cells/GAMEMatrixCellNormal.h"

#include "board/Shorthands.h"
#include "board/matrix/GAMEMatrix.h"
#include "engine/action/Actions.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr int kBaseScore = 10;
constexpr const char* kIdleEffectName = "specialEffectNode";
constexpr float kColorChangeStepSeconds = 0.15F;

// Both sweepers share one effect, which the vertical one turns by 90 degrees.
struct IdleEffect {
    GAME_RES_EFFECT_ID effect;
    int zOrder = 0;
    float rotation = 0;
};

struct StateLook {
    /// The colour's digit follows.
    const char* name;
    /// Of colour 1; the other colours follow.
    GAME_RES_IMG_ID firstPicture;
    std::optional<IdleEffect> idle;
};

// In the order of NormalCellState.
constexpr std::array kStateLooks{
    StateLook{"normal", IMG_GAME_CELL_TYPE_NORMAL1},
    StateLook{"horNormal", IMG_GAME_CELL_TYPE_NORMAL_HOR1, IdleEffect{EFFECT_HENGBAOZHA_DAIJI}},
    StateLook{"vecNormal", IMG_GAME_CELL_TYPE_NORMAL_VEC1,
              IdleEffect{.effect = EFFECT_HENGBAOZHA_DAIJI, .rotation = 90}},
    StateLook{"rangeNormal", IMG_GAME_CELL_TYPE_NORMAL_RANGE1,
              IdleEffect{.effect = EFFECT_FANWEIBAOZHA_DAIJI, .zOrder = 2}},
    StateLook{"shenMiNormal", IMG_GAME_CELL_TYPE_NORMAL_SHENMI1},
    StateLook{"bombNormal", IMG_GAME_CELL_TYPE_NORMAL_BOMB1},
    StateLook{"normal", IMG_GAME_CELL_TYPE_COLORBALL1},
};

}  // namespace

GAMEMatrixCellNormal* GAMEMatrixCellNormal::createSpecial(CellType color, NormalCellState state) {
    // For a colour ball the given colour does not last, since setNormalCellState draws one from
    // the drop colours.
    auto* piece = create(color);
    piece->setNormalCellState(state);
    return piece;
}

// Entries that do not parse or are not plain pieces are skipped. Repeats are kept and weigh the
// draw: a colour listed twice among three entries comes up two times in three.
std::vector<CellType> GAMEMatrixCellNormal::dropColors() {
    std::vector<CellType> colors;
    for (const std::string& type : levelData()._dropDownTypes) {
        const std::optional<CellRecipe> recipe = parseCreateString(type);
        if (recipe && recipe->isPlainPiece()) colors.push_back(static_cast<CellType>(recipe->digit));
    }
    return colors;
}

bool GAMEMatrixCellNormal::init(CellType color) {
    _cellType = color;
    _baseScore = kBaseScore;
    // Picture and name are built from _cellType, so the colour must be set before this.
    setNormalCellState(NORMAL_STATE_NONE);
    return true;
}

void GAMEMatrixCellNormal::setNormalCellState(NormalCellState state, const Callback& done, bool withSound) {
    _normalCellState = state;
    // Must come before the picture and name, which use the colour drawn here. It does nothing for
    // other states.
    randomSetType(CELL_TYPE_UNSET);
    showPicture();
    updateName();
    updateBombState();
    Node* idleEffect = showIdleEffect();
    if (withSound && isSpecialState()) playSound(SOUND_EFFECT_SHENGCHENG_SPECIAL);

    if (!done) return;
    done();
    if (idleEffect) idleEffect->setVisible(false);
}

void GAMEMatrixCellNormal::showPicture() { setSelfSprite(nthId(kStateLooks[state()].firstPicture, colorIndex())); }

// A colour ball has the same prefix as a plain piece, so the name alone does not tell the two
// apart.
void GAMEMatrixCellNormal::updateName() { _cellName = kStateLooks[state()].name + std::to_string(_cellType); }

Node* GAMEMatrixCellNormal::showIdleEffect() {
    // The effect of the previous state is found by its node name; left in place, it would go on
    // playing under the new state.
    if (Node* previous = childNamed(kIdleEffectName)) previous->detach();
    const std::optional<IdleEffect>& idle = kStateLooks[state()].idle;
    if (!idle) return nullptr;

    Node* effect = attach(effectLooped(idle->effect), idle->zOrder);
    effect->setName(kIdleEffectName);
    effect->setRotation(idle->rotation);
    return effect;
}

void GAMEMatrixCellNormal::randomSetType(CellType exclude) {
    if (state() != NORMAL_STATE_COLOR_BALL) return;
    const std::vector<CellType> colors = dropColors();
    if (colors.size() < 2) {
        // With a single drop colour the ball takes it even when it is the excluded one; with none
        // it falls back to the first colour.
        _cellType = colors.empty() ? CELL_TYPE_NORMAL1 : colors.front();
    } else if (std::ranges::any_of(colors, [exclude](CellType color) { return color != exclude; })) {
        do {
            _cellType = colors[randomIndex(colors)];
        } while (_cellType == exclude);
    }
}

void GAMEMatrixCellNormal::changeColor() {
    if (state() != NORMAL_STATE_COLOR_BALL || isGone()) return;
    randomSetType(_cellType);
    updateName();
    const auto squeeze = [](Vec2 scale) { return scaleTo(kColorChangeStepSeconds, scale); };
    // The picture changes after two squeezes, 0.3 seconds in, and only if the piece has not been
    // destroyed by then.
    run(sequence(squeeze({1.1F, 0.8F}), squeeze({0.85F, 1.1F}), call([this] {
                     if (!isGone()) showPicture();
                 }),
                 squeeze({1.05F, 0.95F}), squeeze({1, 1})));
}

bool GAMEMatrixCellNormal::lockDirectly() {
    if (!putOnLock()) return false;
    // Reached only when putOnLock has accepted the lock; a refusal adds no lock state.
    addState(CELL_STATE_LOCK);
    return true;
}

bool GAMEMatrixCellNormal::standsInGrid() const { return !isGone() && board()->getRowColIndexByCell(this); }

void GAMEMatrixCellNormal::changeToBingDu() {
    // The virus effect calls this with a delay, by which time the piece may be gone or out of the
    // grid and have no slot to hand over.
    if (standsInGrid()) board()->replaceCell(*this, GAMEMatrixCell::create("bingDu"));
}
