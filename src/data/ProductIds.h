/*
 * Spells out the store's product identifiers as compile-time constants, by joining the prefix
 * macro to a fixed ending; the macro has to be a string literal and be defined before this header
 * is included.
 */
#pragma once

#include <string_view>

// What the store sells. The prefix is a setting of the build.

inline constexpr std::string_view PRODUCT_GEMS25 = TARVEL_PRODUCT_PREFIX "gems25";
inline constexpr std::string_view PRODUCT_GEMS80 = TARVEL_PRODUCT_PREFIX "gems80";
inline constexpr std::string_view PRODUCT_GEMS135 = TARVEL_PRODUCT_PREFIX "gems135";
inline constexpr std::string_view PRODUCT_GEMS275 = TARVEL_PRODUCT_PREFIX "gems275";
inline constexpr std::string_view PRODUCT_GEMS575 = TARVEL_PRODUCT_PREFIX "gems575";
inline constexpr std::string_view PRODUCT_GEMS1475 = TARVEL_PRODUCT_PREFIX "gems1475";

// Separate products beside the plain gem packs of the same size, told apart by the ending ".dis".
// The gems25 pack has no such twin.
inline constexpr std::string_view PRODUCT_GEMS80_DIS = TARVEL_PRODUCT_PREFIX "gems80.dis";
inline constexpr std::string_view PRODUCT_GEMS135_DIS = TARVEL_PRODUCT_PREFIX "gems135.dis";
inline constexpr std::string_view PRODUCT_GEMS275_DIS = TARVEL_PRODUCT_PREFIX "gems275.dis";
inline constexpr std::string_view PRODUCT_GEMS575_DIS = TARVEL_PRODUCT_PREFIX "gems575.dis";
inline constexpr std::string_view PRODUCT_GEMS1475_DIS = TARVEL_PRODUCT_PREFIX "gems1475.dis";

inline constexpr std::string_view PRODUCT_ITEMS = TARVEL_PRODUCT_PREFIX "items";
inline constexpr std::string_view PRODUCT_MOVES = TARVEL_PRODUCT_PREFIX "moves";
inline constexpr std::string_view PRODUCT_PREMOVES = TARVEL_PRODUCT_PREFIX "premoves";
