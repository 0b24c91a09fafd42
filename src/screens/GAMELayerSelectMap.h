#pragma once

#include <map>

#include "engine/widget/ScrollView.h"

/// The scrolling road of levels, with the player's progress marked on it as it stood when the map was built.
class GAMELayerSelectMap final : public engine::ScrollView, public engine::Creatable<GAMELayerSelectMap> {
public:
    bool init();
    void update(float seconds) override;

private:
    void onEnter() override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    void stackPieces();
    void collectLevelNodes(const engine::Node& parent);
    void initLevelNode();
    void markCurrentLevel(const engine::Node& level);
    void drawLevelStar(const engine::Node& level, int index);
    void initBgLayout();
    void initMapPosition();
    void judgeBgPosition();
    void touchLevelCheck(const engine::Touch& touch);

    engine::Vec2 _currLevelPosition;
    /// By level number.
    std::map<int, engine::Node*> _levelNodes;
    engine::Node* _bgLayout = nullptr;
};
