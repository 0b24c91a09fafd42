#include "core/GAMEUtility.h"

#include <cmath>
#include <cstdlib>

#include "core/GAMEResManage.h"
#include "core/WeightedDraw.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/timeline/NodeFile.h"

using namespace engine;

Node* GAMEUtility::seekNodeByName(Node* root, std::string_view name) { return root ? root->find(name) : nullptr; }

int GAMEUtility::getTimeSecondsNow() {
    const std::optional<std::int64_t> now = platform().wallClock();
    if (!now) logWarning("error in gettimeofday");
    return static_cast<int>(now.value_or(0));
}

std::int64_t GAMEUtility::getSecondsSince(int time) { return std::int64_t{getTimeSecondsNow()} - time; }

int GAMEUtility::RandomInt(int a, int b) {
    const std::int64_t draw = lrand48();
    return b < a ? a : static_cast<int>(a + draw % (std::int64_t{b} - a + 1));
}

float GAMEUtility::RandomFloat(float a, float b) {
    const float value = b + (a - b) * drawFraction();
    // The largest draws round up to the bound that the range never takes.
    return value == a && a != b ? std::nextafter(a, b) : value;
}

void GAMEUtility::setBit(int& value, unsigned bit, bool on) {
    const auto mask = static_cast<int>(1U << bit);
    value = on ? value | mask : value & ~mask;
}

int GAMEUtility::getBit(int value, unsigned bit) { return (value >> bit) & 1; }

Node* GAMEUtility::runCommonActionTimeLine(const std::string& nodeFile, Playback playback) {
    Node* node = loadNodeFile(nodeFile);
    Timeline* timeline = playTimeline(nodeFile, *node, playback);
    if (playback == Playback::Once) timeline->setLastFrameCallback([node] { node->detach(); });
    return node;
}

Node* GAMEUtility::runCommonActionTimeLine(GAME_RES_EFFECT_ID id, Playback playback) {
    return runCommonActionTimeLine(GAMEResManage::getInstance()->getResEffect(id).asText(), playback);
}

Node* GAMEUtility::runCommonActionTimeLine(GAME_RES_UI_ID id, Playback playback) {
    return runCommonActionTimeLine(GAMEResManage::getInstance()->getResUi(id).asText(), playback);
}

Timeline* GAMEUtility::playTimeline(const std::string& nodeFile, Node& root, Playback playback) {
    Timeline* timeline = loadTimeline(nodeFile);
    timeline->runOn(root);
    timeline->play(playback);
    return timeline;
}

Timeline* GAMEUtility::playTimeline(GAME_RES_UI_ID id, Node& root, Playback playback) {
    return playTimeline(GAMEResManage::getInstance()->getResUi(id).asText(), root, playback);
}
