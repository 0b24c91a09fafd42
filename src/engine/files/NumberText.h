#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

/// The host sets the C locale from the environment, where `strtod` and `atof` may expect a decimal comma. These work
/// the same everywhere.
namespace engine {

constexpr std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

/// Takes a finite number off the front of `text`.
template <class Number>
[[nodiscard]] std::optional<Number> takeNumber(std::string_view& text) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || !std::isfinite(number)) return std::nullopt;
    text.remove_prefix(end - text.data());
    return number;
}

/// Nothing unless the whole text, blanks around it aside, is a finite number that the type can hold.
template <class Number>
[[nodiscard]] std::optional<Number> parseNumber(std::string_view text) {
    text = trimmed(text);
    const std::optional<Number> number = takeNumber<Number>(text);
    return text.empty() ? number : std::nullopt;
}

/// Like `atoi` and `atof`: the number that the text begins with, or 0.
template <class Number>
Number leadingNumber(std::string_view text) {
    text = trimmed(text);
    return takeNumber<Number>(text).value_or(0);
}

/// The shortest text that reads back as the same number.
template <class Number>
std::string numberText(Number number) {
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number).ptr};
}

}  // namespace engine
