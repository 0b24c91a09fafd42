#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// An element of a property list. Reading it as another kind converts where that makes sense, and is empty otherwise.
class Value final {
public:
    using Array = std::vector<Value>;
    using Map = std::map<std::string, Value, std::less<>>;
    using Data = std::variant<std::monostate, bool, double, std::string, Array, Map>;

    Value() = default;
    explicit Value(Data data) : _data(std::move(data)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(_data); }
    std::string asText() const;
    /// Nothing unless it is a finite number.
    std::optional<double> asNumber() const;
    const Array& asArray() const;
    const Map& asMap() const;
    /// The null value when this is no map or lacks the key.
    const Value& operator[](std::string_view key) const;

private:
    Data _data;
};

/// The root of an XML property list. A missing or malformed file is logged and gives the null value.
[[nodiscard]] Value loadPropertyList(const std::string& path);

}  // namespace engine
