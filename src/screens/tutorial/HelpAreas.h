#pragma once

#include "data/Slot.h"
#include "engine/scene/Node.h"
#include "screens/tutorial/HelpStep.h"

class GAMEMatrix;

struct HelpSysCircle {
    engine::Vec2 center;
    float radius = 0;
};

/// What a step lights and where it may be touched, measured once and in world space. The lit nodes are drawn above the
/// dark layer for as long as this exists, and are kept alive in case their scene goes first.
class HelpAreas final {
public:
    explicit HelpAreas(const HelpStep& step);
    HelpAreas(const HelpAreas&) = delete;
    HelpAreas& operator=(const HelpAreas&) = delete;
    ~HelpAreas();

    bool isPointInsideTouch(engine::Vec2 point) const;
    const std::vector<engine::Rect>& hilightRects() const { return _hilightRects; }
    const std::vector<engine::Rect>& touchRects() const { return _touchRects; }

private:
    using Names = std::vector<std::string>;

    void setHilightArea(const Names& names);
    void setHilightCircles(const Names& names);
    void setTouchArea(const HelpTargets& touch);
    void setTouchCircles(const HelpTargets& touch);

    void hilightNode(engine::Node& node);
    void hilightCell(const GAMEMatrix& matrix, Slot slot);
    void hilightBoard(const GAMEMatrix& matrix);
    /// False when the board has no item cell with a neighbour to use it on.
    bool hilightItemCell(const GAMEMatrix& matrix);
    void raise(engine::Node& node, int globalZOrder);

    std::vector<engine::Rect> _hilightRects;
    std::vector<HelpSysCircle> _hilightCircles;
    std::vector<engine::Rect> _touchRects;
    std::vector<HelpSysCircle> _touchCircles;
    std::vector<engine::RefPtr<engine::Node>> _raisedNodes;
};
