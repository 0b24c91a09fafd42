#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/files/Value.h"

namespace engine {

class JsonFile;

/// A word that a file may use, and what it stands for.
template <class Meaning>
struct Choice {
    std::string_view word;
    Meaning meaning;
};

/// A place in a JSON file, which may be vacant. Reading it as something that it is not gives a harmless value and marks
/// the file as faulty, so a loader reads straight through and asks the file once, at the end.
class Json final {
public:
    /// No number in a data file is larger, which keeps what is computed from them finite.
    static constexpr int kLargest = 1'000'000;

    /// Whether the file has anything here.
    explicit operator bool() const { return !_value->isNull(); }
    bool isList() const { return _value->is<Value::Array>(); }
    /// The name of a member.
    const std::string& key() const { return _key; }
    bool isNamedOneOf(std::initializer_list<std::string_view> keys) const;

    Json operator[](std::string_view key) const;
    /// A vacant place has no items and no members.
    std::vector<Json> items() const;
    /// In the order of their names.
    std::vector<Json> members() const;

    std::string text() const;
    bool flag() const;
    float number(float least = -kLargest, float most = kLargest) const;
    int integer(int least = -kLargest, int most = kLargest) const;
    /// Written as [x, y].
    Vec2 pair(float least = -kLargest, float most = kLargest) const;
    Color color() const;
    /// A list of this many items. It has that many even when the file has not.
    std::vector<Json> tuple(std::size_t count) const;

    template <class Meaning, std::size_t Count>
    Meaning oneOf(const Choice<Meaning> (&choices)[Count]) const {
        const std::string word = text();
        for (const Choice<Meaning>& choice : choices) {
            if (choice.word == word) return choice.meaning;
        }
        reject("cannot be \"" + word + "\"");
        return choices[0].meaning;
    }

    /// Any other member is a fault.
    void allowOnly(std::initializer_list<std::string_view> keys) const;
    /// Notes a fault of this place, as in `reject("must be even")`. The file keeps the first.
    void reject(const std::string& fault) const;

private:
    friend class JsonFile;

    Json(JsonFile& file, const Value& value, std::string place, std::string key = {});

    template <class Kind>
    bool expect(const char* kindName) const;

    JsonFile* _file;
    const Value* _value;
    /// Such as "root.children[2].size".
    std::string _place;
    std::string _key;
};

}  // namespace engine
