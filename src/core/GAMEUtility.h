#pragma once

#include <cstdint>
#include <string>

#include "core/ResourceIds.h"
#include "engine/timeline/Timeline.h"

/// Small helpers that most of the game uses.
class GAMEUtility final {
public:
    GAMEUtility() = delete;

    /// The first node of that name, depth first, starting with `root`, which may be null.
    static engine::Node* seekNodeByName(engine::Node* root, std::string_view name);

    /// Seconds since 1970, or 0 when the clock cannot be read.
    static int getTimeSecondsNow();
    /// Negative when the clock has gone back. Wide enough for any stored time.
    static std::int64_t getSecondsSince(int time);

    /// From a to b inclusive; a when b is less. Every call draws once from `lrand48`.
    static int RandomInt(int a, int b);
    /// From b towards a, which it never reaches. Every call draws once from `lrand48`.
    static float RandomFloat(float a, float b);

    static void setBit(int& value, unsigned bit, bool on);
    static int getBit(int value, unsigned bit);

    /// A new, unattached node that plays the file's timeline. Played once, it removes itself at the end.
    static engine::Node* runCommonActionTimeLine(const std::string& nodeFile, engine::Playback playback);
    static engine::Node* runCommonActionTimeLine(GAME_RES_EFFECT_ID id, engine::Playback playback);
    static engine::Node* runCommonActionTimeLine(GAME_RES_UI_ID id, engine::Playback playback);

    /// Starts the timeline of a node file from frame 0 on a tree that exists already.
    static engine::Timeline* playTimeline(const std::string& nodeFile, engine::Node& root, engine::Playback playback);
    static engine::Timeline* playTimeline(GAME_RES_UI_ID id, engine::Node& root, engine::Playback playback);
};
