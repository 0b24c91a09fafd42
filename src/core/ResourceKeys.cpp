#include "core/ResourceKeys.h"

namespace {

#define RESOURCE(name, key) key,

constexpr std::string_view kImageKeys[] = {
#include "core/resources/images.def"
};

constexpr std::string_view kTextKeys[] = {
#include "core/resources/texts.def"
};

constexpr std::string_view kEffectKeys[] = {
#include "core/resources/effects.def"
};

constexpr std::string_view kUiKeys[] = {
#include "core/resources/screens.def"
};

#undef RESOURCE

}  // namespace

const std::span<const std::string_view> GAME_RES_IMG_KEYS = kImageKeys;
const std::span<const std::string_view> GAME_RES_TXT_KEYS = kTextKeys;
const std::span<const std::string_view> GAME_RES_EFFECT_KEYS = kEffectKeys;
const std::span<const std::string_view> GAME_RES_UI_KEYS = kUiKeys;
