#pragma once

#include <span>
#include <string_view>

// The names by which data files refer to resources, in id order.

extern const std::span<const std::string_view> GAME_RES_IMG_KEYS;
extern const std::span<const std::string_view> GAME_RES_TXT_KEYS;
extern const std::span<const std::string_view> GAME_RES_EFFECT_KEYS;
extern const std::span<const std::string_view> GAME_RES_UI_KEYS;
