#pragma once

#include <string>

// The custom events. They have no payload unless one is named, and any of them may trigger a tutorial step.

/// Payload: `TargetCollectData`.
inline constexpr std::string_view EVENT_CHECK_TARGET_COLLECT = "checkTargetCollect";
/// Payload: the points, an `int`.
inline constexpr std::string_view EVENT_ADD_SCORES = "addScores";
inline constexpr std::string_view EVENT_UPDATE_MOVE = "updateMove";
inline constexpr std::string_view EVENT_CELLS_DESTROY = "cellsDestroy";
inline constexpr std::string_view EVENT_AFTER_USE_MOVE = "afterUseMove";
inline constexpr std::string_view EVENT_TRIGGED_BINGDU = "triggedBingDu";

inline constexpr std::string_view EVENT_UPDATE_ITEM_NUM = "updateItemNum";
inline constexpr std::string_view EVENT_PRESSED_PLAY_USE_ITEM = "pressedPlayUseItem";
inline constexpr std::string_view EVENT_ITEM_BAR_SHOWED = "itemBarShowed";
inline constexpr std::string_view EVENT_ITEM_BAR_HIDED = "itemBarHided";

/// Sent with the level number first, then without.
inline constexpr std::string_view EVENT_ENTER_PLAY_SCENE = "enterPlayScene";
inline constexpr std::string_view EVENT_LEVEL_WIN = "levelWin";
inline constexpr std::string_view EVENT_LEVEL_FAIL = "levelFail";

inline constexpr std::string_view EVENT_ENTER_SELECT_SCENE = "enterSelectScene";
/// Sent with the level number first, then without.
inline constexpr std::string_view EVENT_ENTER_SELECT_READY = "enterSelectReady";
inline constexpr std::string_view EVENT_PRESSED_SELECT_READY_ITEM = "pressedSelectReadyItem";
inline constexpr std::string_view EVENT_PRESSED_SELECT_READY_PLAY = "pressedSelectReadyPlay";

inline constexpr std::string_view EVENT_HELP_SYS_TOUCH_BEGIN = "helpSysTouchBegin";
inline constexpr std::string_view EVENT_HELP_SYS_TOUCH_END = "helpSysTouchEnd";
/// Sent with the id of the help.
inline constexpr std::string_view EVENT_FINISHED_HELP = "finishedHelp";

inline constexpr std::string_view EVENT_GET_GIFT_PACK = "getGiftPack";
inline constexpr std::string_view EVENT_GET_GIFT_GOLD = "getGiftGold";

inline constexpr std::string_view EVENT_GAME_PAUSE = "gamePause";
inline constexpr std::string_view EVENT_GAME_RESUME = "gameResume";

/// Such as "enterPlayScene12".
inline std::string numberedEvent(std::string_view event, int number) {
    return std::string(event) + std::to_string(number);
}
