#pragma once

#include "board/cells/GAMEMatrixCell.h"
#include "engine/timeline/Timeline.h"

/// Three stages of the egg, then the insect.
enum ChongZiState { CHONGZI_STATE_LUAN, CHONGZI_STATE_LUAN1, CHONGZI_STATE_LUAN2, CHONGZI_STATE_CHONGZI };

/// An egg that hatches at its third hit. The insect eats a piece after every move that leaves it in peace; one hit
/// stuns it, and another kills it while it is stunned.
class GAMEMatrixCellChongZi final : public GAMEMatrixCell, public engine::Creatable<GAMEMatrixCellChongZi> {
public:
    using Creatable::create;

    bool init();
    void setChongZiState(ChongZiState state, bool withNode);
    MatrixCellResult trigged(const MatrixCellParam& param) override;
    MatrixCellResult destroy(const MatrixCellParam& param) override { return trigged(param); }

private:
    void setSelfNode(GAME_RES_EFFECT_ID nodeFile);
    void playPose();
    void crackTo(ChongZiState state);
    void playDanKeSuiAni();
    void turnToChongZi();
    void stunStart();
    void stunEnd();
    void destroy();
    void afterUseMoveCallBack();
    void flyToOtherCell();
    void eat(GAMEMatrixCell& prey, Slot preySlot, Slot home);

    ChongZiState _chongZiState = CHONGZI_STATE_LUAN;
    bool _isStunned = false;
    bool _hitThisMove = false;
    /// The shell is breaking open; the picture of the new stage follows when it has.
    bool _isCracking = false;
    engine::Node* _selfNode = nullptr;
    engine::RefPtr<engine::Timeline> _selfTimeline;
};
