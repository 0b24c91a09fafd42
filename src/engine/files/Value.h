#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// An element of a property list or a JSON file. Reading it as another kind converts where that makes sense, and is
/// empty otherwise.
class Value final {
public:
    using Array = std::vector<Value>;
    using Map = std::map<std::string, Value, std::less<>>;
    using Data = std::variant<std::monostate, bool, double, std::string, Array, Map>;

    /// Lists and maps nest no deeper than this, so that walking a value cannot exhaust the stack.
    static constexpr int kMaxDepth = 64;

    Value() = default;
    template <std::convertible_to<Data> Kind>
    explicit Value(Kind data) : _data(std::move(data)) {}

    template <class Kind>
    bool is() const {
        return std::holds_alternative<Kind>(_data);
    }
    bool isNull() const { return is<std::monostate>(); }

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

}  // namespace engine
