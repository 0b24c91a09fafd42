#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/files/NumberText.h"
#include "playtest/driver/Driver.h"

namespace playtest {

/// The options of a run, each "--name VALUE". A mode takes those that it knows, and then asks whether all is well.
class CommandLine final {
public:
    /// The exit status after a mistake in the options.
    static constexpr int kBadUsage = 2;

    explicit CommandLine(const std::vector<std::string>& words);

    /// The values of an option that may be repeated, in order.
    std::vector<std::string> takeAll(std::string_view option);
    /// The last one counts.
    std::optional<std::string> take(std::string_view option);

    template <class Number>
    Number takeNumber(std::string_view option, Number fallback) {
        const std::optional<std::string> text = take(option);
        const std::optional<Number> number = text ? engine::parseNumber<Number>(*text) : fallback;
        if (!number) reject(option, "a number");
        return number.value_or(fallback);
    }

    /// Two whole numbers around a separator, such as "640x960" or "1-20".
    std::optional<std::pair<int, int>> takePair(std::string_view option, char separator);
    /// The options that every mode has.
    Driver::Options takeDriverOptions();

    /// Notes that the option's value is not what it `takes`.
    void reject(std::string_view option, std::string_view takes);
    /// Prints the first mistake, an option that nobody has taken included, and returns whether there was none.
    [[nodiscard]] bool check();

private:
    void takeSettings(Driver::Options& options);
    void takeDevice(engine::OffscreenPlatform::Options& device);

    std::vector<std::pair<std::string, std::string>> _options;
    std::vector<std::string> _mistakes;
};

/// Reads "true" or "false".
std::optional<bool> parseBool(std::string_view text);

}  // namespace playtest
