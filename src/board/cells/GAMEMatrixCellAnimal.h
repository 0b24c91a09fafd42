#pragma once

#include "board/cells/GAMEMatrixCell.h"
#include "engine/text/Label.h"
#include "engine/timeline/Timeline.h"

/// An animal in a cage of 2 x 2 slots, freed when its health is used up. Every piece destroyed beside it takes a point;
/// blasts take one only in a move that has not hit it yet.
class GAMEMatrixCellAnimal final : public GAMEMatrixCell, public engine::Creatable<GAMEMatrixCellAnimal> {
public:
    using Creatable::create;

    bool init(Slot corner);
    MatrixCellResult trigged(const MatrixCellParam& param) override;
    MatrixCellResult destroy(const MatrixCellParam& param) override;

    /// The bottom-right slot of its block, where the cell itself stands.
    Slot _corner = kNoSlot;

private:
    void initAnimal();
    void initCage();
    void beAttack();
    int cageStage() const;
    void destroy();
    void leaveGrid() override;

    bool _hitThisMove = false;
    int _health = 0;
    int _maxHealth = 0;
    engine::Label* _healthLabel = nullptr;
    engine::Node* _animalNode = nullptr;
    engine::RefPtr<engine::Timeline> _animalTimeline;
    engine::Sprite* _cageSprite = nullptr;
};
