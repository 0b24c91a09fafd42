/*
 * Reads a loosely typed value as the kind the caller wants. Each reader falls back on something
 * empty when the kind does not fit, so lookups can be chained without a check at every step.
 */
#include "engine/files/Value.h"

#include "engine/files/NumberText.h"

namespace engine {
namespace {

template <class Kind>
const Kind& heldOrEmpty(const Value::Data& data) {
    // Static, because the accessors return references to it that outlive this call.
    static const Kind kEmpty;
    const auto* held = std::get_if<Kind>(&data);
    return held ? *held : kEmpty;
}

}  // namespace

std::string Value::asText() const {
    if (const auto* flag = std::get_if<bool>(&_data)) return *flag ? "true" : "false";
    if (const auto* number = std::get_if<double>(&_data)) return numberText(*number);
    return heldOrEmpty<std::string>(_data);
}

std::optional<double> Value::asNumber() const {
    if (const auto* number = std::get_if<double>(&_data)) return *number;
    // A bool, list or map reaches the parser as empty text.
    return parseNumber<double>(heldOrEmpty<std::string>(_data));
}

const Value::Array& Value::asArray() const { return heldOrEmpty<Array>(_data); }

const Value::Map& Value::asMap() const { return heldOrEmpty<Map>(_data); }

const Value& Value::operator[](std::string_view key) const {
    static const Value kNull;
    const auto found = asMap().find(key);
    return found != asMap().end() ? found->second : kNull;
}

}  // namespace engine
