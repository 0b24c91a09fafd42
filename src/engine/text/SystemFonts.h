#pragma once

#include <fontconfig/fontconfig.h>

#include <optional>
#include <string>

#include "engine/text/Typeface.h"

namespace engine {

/// The fonts installed on the machine. Listing them is slow, so it is done only when one is needed.
class SystemFonts final {
public:
    /// The platform's default font when there is no such family.
    std::optional<FontFile> named(const std::string& family);
    std::optional<FontFile> having(char32_t character);

private:
    std::optional<FontFile> bestMatch(FcPattern& wanted);

    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> _config{nullptr, FcConfigDestroy};
};

}  // namespace engine
