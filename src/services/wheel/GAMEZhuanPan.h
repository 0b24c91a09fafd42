#pragma once

#include <functional>

#include "engine/scene/Node.h"

/// The lucky wheel. The prize is drawn before it moves; it then slows down evenly until it stands on that sector.
class GAMEZhuanPan final : public engine::Node, public engine::Creatable<GAMEZhuanPan> {
public:
    /// Where a spin ends.
    struct Stop {
        int rounds;
        int sector;
        /// Degrees into the sector.
        float offset;
    };

    bool init();
    void setEndCallBack(std::function<void(int sector)> callBack) { _endCallBack = std::move(callBack); }

    bool isRunning() const { return _isRunning; }
    /// The sector on which the spin ends; -1 before the first.
    int overIndex() const { return _overIndex; }
    /// Draws a stop and spins to it. Does nothing during a spin.
    void start();
    void spinTo(Stop stop);
    /// Speeds are per frame, whatever time the frame took.
    void update(float seconds) override;

    /// The sector that a uniform number in [0, 1) stands for.
    static int getIndexByChance(float chance);

private:
    bool _isRunning = false;
    float _currSpeed = 0;
    float _moveDegreeDelta = 0;
    int _overIndex = -1;
    float _overRotationValue = 0;
    std::function<void(int sector)> _endCallBack;
};
