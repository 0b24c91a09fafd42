/*
 * Turns the calls that a RecordingHost has noted into debts and pays them with chance mistakes.
 * `listen` gathers the debts and `answer` settles them all at once, while `reportUnasked` and
 * `changeMind` need none. Every report reaches the game through `Driver::onHostThread`, and all
 * chance comes from the caller's Dice.
 */
#include "playtest/modes/monkey/ErraticHost.h"

#include <array>

#include "data/ProductIds.h"
#include "playtest/driver/Driver.h"
#include "services/GAMEAddition.h"

namespace playtest {
namespace {

constexpr std::array kQuestions{"isCanShowVideoAd",   "showVideoAd",       "isNativeADLoaded",
                                "isNativeWithBanner", "isNewGameIconShow", "isNativeWithInterstitial"};
constexpr std::array kProducts{PRODUCT_GEMS25, PRODUCT_GEMS1475, PRODUCT_GEMS80_DIS,         PRODUCT_ITEMS,
                               PRODUCT_MOVES,  PRODUCT_PREMOVES, std::string_view("unknown")};
constexpr int kOddsOfMistake = 6;
constexpr int kOddsOfRefusal = 3;

}  // namespace

void ErraticHost::listen() {
    for (const engine::RecordingHost::Call& call : _host.takeCalls()) {
        // Purchases queue up one by one, but several video requests before the next answer merge
        // into one flag and get one report.
        if (call.method == "buyItem") _owedPurchases.push_back(std::get<std::string>(call.arguments.front()));
        if (call.method == "showVideoAd") _owesVideo = true;
        if (call.method == "exit") _isAskedToExit = true;
    }
}

void ErraticHost::answer() {
    // The list is emptied here, so `owesAnswer` stays false until `listen` finds new requests.
    for (const std::string& product : std::exchange(_owedPurchases, {})) {
        reportPurchase(_dice.oneIn(kOddsOfMistake) ? std::string(_dice.pick(kProducts)) : product);
        // The second report rolls its own refusal, so one purchase may be both refused and
        // granted.
        if (_dice.oneIn(kOddsOfMistake)) reportPurchase(product);
    }
    if (std::exchange(_owesVideo, false)) reportVideo();
}

void ErraticHost::reportUnasked() {
    switch (_dice.below(3)) {
        case 0: return reportPurchase(std::string(_dice.pick(kProducts)));
        case 1: return reportVideo();
        default: return Driver::onHostThread(GAMEAddition::onSignInCallBack);
    }
}

void ErraticHost::changeMind() {
    const char* question = _dice.pick(kQuestions);
    // The answer becomes yes two times out of three, whatever it was before.
    _host.setAnswer(question, !_dice.oneIn(kOddsOfRefusal));
}

void ErraticHost::reportPurchase(const std::string& product) {
    // Rolled before the hand-over, so the callback itself takes nothing from the dice.
    const bool refused = _dice.oneIn(kOddsOfRefusal);
    Driver::onHostThread([&] {
        if (refused) {
            GAMEAddition::buyItemFail(product);
        } else {
            GAMEAddition::buyItemOK(product);
        }
    });
}

void ErraticHost::reportVideo() {
    const bool skipped = _dice.oneIn(2);
    Driver::onHostThread([skipped] { GAMEAddition::onVideoCompleteCallBack("5moves", skipped); });
}

}  // namespace playtest
