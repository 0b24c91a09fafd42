/*
 * Builds JSON from the inside out: a value holds its finished text, and arrays and objects join
 * such texts through append before they close the bracket.
 */
#include "playtest/JsonText.h"

#include <rapidjson/writer.h>

#include <array>
#include <charconv>
#include <cmath>

namespace playtest {

JsonText::JsonText(double number) {
    // JSON has no infinity or NaN, so these stay null.
    if (!std::isfinite(number)) return;
    std::array<char, 32> digits{};
    _text.assign(digits.begin(), std::to_chars(digits.begin(), digits.end(), static_cast<float>(number)).ptr);
}

JsonText::JsonText(const std::string& text) {
    rapidjson::StringBuffer quoted;
    rapidjson::Writer<rapidjson::StringBuffer>(quoted).String(text.data(), text.size());
    _text = quoted.GetString();
}

JsonText JsonText::object(const Members& members) {
    JsonText json;
    json._text = "{";
    for (const auto& [name, value] : members) json.append(JsonText(std::string(name))._text + ':' + value._text);
    json._text += '}';
    return json;
}

void JsonText::append(const std::string& element) {
    // An open array or object holds just its bracket before the first element, so a length of 1
    // means no comma.
    if (_text.size() > 1) _text += ',';
    _text += element;
}

}  // namespace playtest
