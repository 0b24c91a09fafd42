/*
 * Walks a parsed file through small handles, each with pointers to the `JsonFile` and to a value,
 * and the path that led there. The handles own neither, so the file must outlive them.
 * `operator[]`, `items` and `members` make further handles, and the readers check the kind of
 * value through `expect`. Faults end in `reject`, which passes them to the file, while the reader
 * carries on with a fallback.
 */
#include "engine/files/Json.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/files/JsonFile.h"
#include "engine/files/NumberText.h"

namespace engine {

Json::Json(JsonFile& file, const Value& value, std::string place, std::string key)
    : _file(&file), _value(&value), _place(std::move(place)), _key(std::move(key)) {}

template <class Kind>
bool Json::expect(const char* kindName) const {
    if (!_value->is<Kind>()) reject(*this ? formatted("must be %s", kindName) : "is missing");
    return _value->is<Kind>();
}

bool Json::isNamedOneOf(std::initializer_list<std::string_view> keys) const {
    return std::ranges::count(keys, _key) > 0;
}

Json Json::operator[](std::string_view key) const {
    // A vacant place is no fault here. The reader at the end of the chain reports it as missing,
    // so optional parts can be probed first.
    if (*this) expect<Value::Map>("an object");
    return {*_file, (*_value)[key], (_place.empty() ? "" : _place + ".").append(key), std::string(key)};
}

std::vector<Json> Json::items() const {
    if (*this) expect<Value::Array>("a list");
    std::vector<Json> items;
    items.reserve(_value->asArray().size());
    for (const Value& item : _value->asArray()) {
        items.push_back({*_file, item, _place + "[" + numberText(items.size()) + "]"});
    }
    return items;
}

std::vector<Json> Json::members() const {
    if (*this) expect<Value::Map>("an object");
    std::vector<Json> members;
    for (const auto& member : _value->asMap()) members.push_back((*this)[member.first]);
    return members;
}

std::string Json::text() const { return expect<std::string>("a text") ? _value->asText() : std::string(); }

bool Json::flag() const { return expect<bool>("true or false") && _value->asText() == "true"; }

float Json::number(float least, float most) const {
    const double number = expect<double>("a number") ? _value->asNumber().value_or(0) : 0;
    // A text read with the range 1 to 10 counts as 0 and fails here too, but the file keeps its
    // first fault, "must be a number", and the caller gets 1.
    if (number < least || number > most) reject(formatted("must be from %.0f to %.0f", least, most));
    return static_cast<float>(std::clamp<double>(number, least, most));
}

int Json::integer(int least, int most) const {
    const float whole = number(static_cast<float>(least), static_cast<float>(most));
    if (whole != std::trunc(whole)) reject("must be a whole number");
    // As a float, the bound 2147483647 becomes 2147483648, which an int cannot hold. Clamping to
    // the exact bounds in double keeps the cast valid.
    return static_cast<int>(std::clamp<double>(whole, least, most));
}

Vec2 Json::pair(float least, float most) const {
    const std::vector<Json> both = tuple(2);
    return {both[0].number(least, most), both[1].number(least, most)};
}

Color Json::color() const {
    const std::optional<Color> color = parseColor(text());
    if (!color) reject("must be a colour, #rrggbb or #rrggbbaa");
    return color.value_or(kWhite);
}

std::vector<Json> Json::tuple(std::size_t count) const {
    std::vector<Json> tuple = items();
    if (tuple.size() != count) reject(formatted("must be a list of %zu", count));
    // Pads a short list with this place itself and cuts a long one, so that `pair` can index two
    // items even for "[5]".
    tuple.resize(count, *this);
    return tuple;
}

void Json::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Json& member : members()) {
        if (!member.isNamedOneOf(keys)) member.reject("is no known member");
    }
}

void Json::reject(const std::string& fault) const {
    _file->reject((_place.empty() ? "the file" : _place) + " " + fault);
}

}  // namespace engine
