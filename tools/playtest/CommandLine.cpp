/*
 * Reads the command line as pairs of option and value, and lets callers take out the options they
 * know. Taking removes an option, so whatever is left when `check` runs is unknown. Bad values do
 * not stop the reading: they are gathered as mistakes, and `check` reports the first. It must
 * therefore come after the last take.
 */
#include "playtest/CommandLine.h"

#include "engine/base/Log.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int kLargestScreenSide = 8192;

/// The second half is empty when there is no separator.
std::pair<std::string_view, std::string_view> split(std::string_view text, char separator) {
    // Splits at the first separator: "5=a=b" gives "5" and "a=b".
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string_view::npos ? "" : text.substr(at + 1)};
}

std::optional<std::variant<int, bool>> parseSetting(std::string_view text) {
    // The words true and false make a bool, while 1 and 0 stay whole numbers, so the type stored
    // depends on the spelling.
    if (const std::optional<bool> flag = parseBool(text)) return *flag;
    return parseNumber<int>(text);
}

bool isScreenSide(int pixels) { return pixels > 0 && pixels <= kLargestScreenSide; }

}  // namespace

std::optional<bool> parseBool(std::string_view text) {
    if (text != "true" && text != "false") return std::nullopt;
    return text == "true";
}

CommandLine::CommandLine(const std::vector<std::string>& words) {
    // Comparing i + 1 with the size keeps an empty list and a last word without a partner out of
    // the loop. That odd word is then noted as a mistake.
    for (std::size_t i = 0; i + 1 < words.size(); i += 2) _options.emplace_back(words[i], words[i + 1]);
    if (words.size() % 2 != 0) _mistakes.push_back(words.back() + " is not an option with its value");
}

std::vector<std::string> CommandLine::takeAll(std::string_view option) {
    std::vector<std::string> values;
    for (const auto& [name, value] : _options) {
        if (name == option) values.push_back(value);
    }
    std::erase_if(_options, [option](const auto& entry) { return entry.first == option; });
    return values;
}

// The last of several values wins, and the earlier ones are removed with it, so they do not count
// as unknown later.
std::optional<std::string> CommandLine::take(std::string_view option) {
    const std::vector<std::string> values = takeAll(option);
    return values.empty() ? std::nullopt : std::optional(values.back());
}

// Returns nothing both for an absent option and for a malformed one, but the malformed one also
// leaves a mistake behind for `check`.
std::optional<std::pair<int, int>> CommandLine::takePair(std::string_view option, char separator) {
    const std::optional<std::string> text = take(option);
    if (!text) return std::nullopt;
    const auto [firstText, secondText] = split(*text, separator);
    const std::optional<int> first = parseNumber<int>(firstText);
    const std::optional<int> second = parseNumber<int>(secondText);
    if (first && second) return std::pair{*first, *second};
    reject(option, formatted("two numbers with '%c' between them", separator));
    return std::nullopt;
}

Driver::Options CommandLine::takeDriverOptions() {
    Driver::Options options{.save = take("--save").value_or("")};
    for (const std::string& folder : takeAll("--data")) options.data.emplace_back(folder);
    takeSettings(options);
    takeDevice(options.device);
    return options;
}

void CommandLine::takeSettings(Driver::Options& options) {
    for (const std::string& setting : takeAll("--set")) {
        const auto [idText, valueText] = split(setting, '=');
        const std::optional<int> id = parseNumber<int>(idText);
        const std::optional<std::variant<int, bool>> value = parseSetting(valueText);
        // Ends at the first bad setting. Those before it stay in the options, and those after it
        // are dropped, as `takeAll` has already removed them.
        if (!id || !value) return reject("--set", "ID=VALUE, where the value is a whole number, true or false");
        options.settings[static_cast<GAME_SAVE_ID>(*id)] = *value;
    }
}

void CommandLine::takeDevice(OffscreenPlatform::Options& device) {
    device.clock = takeNumber("--clock", device.clock);
    if (const std::optional<std::string> code = take("--lang")) device.language = languageOfCode(*code);
    if (const std::optional<std::pair<int, int>> size = takePair("--size", 'x')) {
        // Both limits are allowed, so 1x8192 passes and 0x600 is rejected, which leaves the
        // default screen in place.
        if (!isScreenSide(size->first) || !isScreenSide(size->second))
            return reject("--size", formatted("sides from 1 to %d", kLargestScreenSide));
        device.screen = {static_cast<float>(size->first), static_cast<float>(size->second)};
    }
}

void CommandLine::reject(std::string_view option, std::string_view takes) {
    // Gives, for example, "--size takes sides from 1 to 8192".
    _mistakes.push_back(std::string(option).append(" takes ").append(takes));
}

bool CommandLine::check() {
    // An unknown option is added behind the mistakes found earlier, so it is the one logged only
    // when there were no others.
    if (!_options.empty()) _mistakes.push_back("unknown option " + _options.front().first);
    if (!_mistakes.empty()) logLine("playtest: %s; try --help", _mistakes.front().c_str());
    return _mistakes.empty();
}

}  // namespace playtest
