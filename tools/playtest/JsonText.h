#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// One line of JSON, built from the inside out: `JsonText::object({{"wins", 3}, {"stars", std::vector{1, 2, 0}}})`.
class JsonText final {
public:
    using Members = std::vector<std::pair<std::string_view, JsonText>>;

    /// null
    JsonText() = default;
    JsonText(bool value) : _text(value ? "true" : "false") {}
    JsonText(std::integral auto number) : _text(std::to_string(number)) {}
    /// With the digits of a float, so that a price that has been widened still reads 0.99.
    JsonText(double number);
    JsonText(const std::string& text);
    JsonText(const char* text) : JsonText(std::string(text)) {}

    template <class Element>
    JsonText(const std::vector<Element>& elements) : _text("[") {
        for (const Element& element : elements) append(JsonText(element)._text);
        _text += ']';
    }

    static JsonText object(const Members& members);

    const std::string& text() const { return _text; }

private:
    /// Adds to an array or object that is still open.
    void append(const std::string& element);

    std::string _text = "null";
};

}  // namespace playtest
