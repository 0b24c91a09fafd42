#pragma once

#include "engine/text/Label.h"

/// A currency's icon and the player's balance, kept side by side in the middle of their frame. The three nodes share a
/// parent.
class BalanceLine final {
public:
    BalanceLine() = default;
    BalanceLine(engine::Node& icon, engine::Label& text, engine::Node& frame)
        : _icon(&icon), _text(&text), _frame(&frame) {}

    void showGems();
    void showGold();
    /// The number swells for a moment, to the chime of a purchase.
    void celebrate();

private:
    void show(const std::string& balance);

    engine::Node* _icon = nullptr;
    engine::Label* _text = nullptr;
    engine::Node* _frame = nullptr;
};
