#pragma once

#include <string>
#include <vector>

#include "engine/platform/RecordingHost.h"
#include "playtest/modes/monkey/Dice.h"

namespace playtest {

/// Plays a host that answers every purchase and video in the end, but late, twice, for another product or unasked.
class ErraticHost final {
public:
    ErraticHost(engine::RecordingHost& host, Dice& dice) : _host(host), _dice(dice) {}

    /// Takes note of what the game has asked for since the last time.
    void listen();
    bool owesAnswer() const { return !_owedPurchases.empty() || _owesVideo; }
    bool isAskedToExit() const { return _isAskedToExit; }

    void answer();
    void reportUnasked();
    /// Changes its answer to one of the game's questions.
    void changeMind();

private:
    void reportPurchase(const std::string& product);
    void reportVideo();

    engine::RecordingHost& _host;
    Dice& _dice;
    std::vector<std::string> _owedPurchases;
    bool _owesVideo = false;
    bool _isAskedToExit = false;
};

}  // namespace playtest
