#pragma once

#include "engine/text/Label.h"
#include "services/GAMEAddition.h"
#include "support/GameTest.h"
#include "support/LevelFixture.h"

/// The whole game, with what the tests of its screens and shops share.
class ScreenTest : public GameTest {
protected:
    using Names = std::vector<std::string>;

    static constexpr int kFirstGold = 10'000;
    static constexpr int kFirstGems = 50;
    static constexpr int kWinnable = 3;
    static constexpr int kHopeless = 999;

    /// A level of one move, which `playTheMove` makes. It collects three red pieces.
    void writeLevel(int number, int redsNeeded, LevelFixture::Properties properties = {}) {
        properties.insert({{"move", "1"},
                           {"target1", "normal1"},
                           {"num1", std::to_string(redsNeeded)},
                           {"starScore1", "1"},
                           {"starScore2", "2"},
                           {"starScore3", "900000"},
                           {"starScoreMax", "900000"},
                           {"getMaxGoldScore", "1"}});
        LevelFixture{.board = {"RRGYB", "BYRGO", "GOBYP", "YYPOB", "OBYGP"}, .properties = properties}.writeTo(_data,
                                                                                                               number);
    }
    void playTheMove() { swap({1, 2}, {0, 2}); }

    /// With the gifts taken, no free spin and unlimited lives on, so that no popup comes unasked.
    void unlockQuietly(int levels) {
        const int now = static_cast<int>(_options.device.clock);
        _options.settings.insert({{SAVE_UNLOCK_LEVEL, levels},
                                  {SAVE_GIFT_TAKEN, true},
                                  {SAVE_GIFT_GOLD_TAKEN, true},
                                  {SAVE_BET_LAST_FREE_TIME, now},
                                  {SAVE_IS_UNLIMITED_LIVES, levels > 9},
                                  {SAVE_UNLIMITED_LIVES_START_TIME, now}});
    }

    /// Taps the spot again and again until the popup or the screen has gone.
    void hammer(std::string_view name) {
        const engine::Node* button = playtest::frontMostNamed(name);
        ASSERT_NE(button, nullptr) << name;
        const engine::Vec2 spot = playtest::centerOf(*button);
        for (int i = 0; i < 8; ++i) _driver->tap(spot);
        settle();
    }

    void storeSells(std::string_view productId) {
        Driver::onHostThread([productId] { GAMEAddition::buyItemOK(std::string(productId)); });
        settle();
    }

    void storeRefuses(std::string_view productId) {
        Driver::onHostThread([productId] { GAMEAddition::buyItemFail(std::string(productId)); });
        settle();
    }

    /// What the host has been told since the last time, such as "buyItem(gems)" and "showBaner()".
    Names hostCalls() {
        Names calls;
        for (const auto& call : _driver->host().takeCalls()) {
            if (call.isQuestion) continue;
            std::ostringstream text;
            text << call.method << '(';
            for (const char* comma = ""; const auto& argument : call.arguments) {
                std::visit([&](const auto& value) { text << std::exchange(comma, ",") << value; }, argument);
            }
            calls.push_back(text.str() + ')');
        }
        return calls;
    }

    static std::string buyCall(std::string_view productId) { return "buyItem(" + std::string(productId) + ")"; }
    static std::string text(std::string_view name) { return playtest::textOf(name).value_or("(no such text)"); }
    static bool isShown(std::string_view name) { return playtest::frontMostNamed(name) != nullptr; }

    /// The text of one label among several of its name, such as the price on one row of a shop.
    static std::string textIn(std::string_view parent, std::string_view name) {
        engine::Node* row = playtest::frontMostNamed(parent);
        const auto* label = dynamic_cast<engine::Label*>(row ? row->find(name) : nullptr);
        return label ? label->text() : "(no such text)";
    }

    void TearDown() override {
        if (_driver) expectSound();
        EXPECT_THAT(_log.take(), testing::Each(testing::Not(testing::HasSubstr(".csb"))));
    }
};
