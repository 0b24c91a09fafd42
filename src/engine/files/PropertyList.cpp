/*
 * Turns an XML property list into a tree of `Value`. `loadPropertyList` hands the single element
 * under the root to `readValue`, which picks a reader by tag name; the array and dictionary
 * readers call it back one level deeper. Faults are collected in the `XmlFile`, and once it is
 * unsound the recursion unwinds with null values. The partly built tree is then dropped.
 */
#include "engine/files/PropertyList.h"

#include "engine/base/Log.h"
#include "engine/files/DataFiles.h"
#include "engine/files/NumberText.h"
#include "engine/files/XmlFile.h"

namespace engine {
namespace {

Value readValue(XmlFile& file, pugi::xml_node element, int depth);

std::vector<pugi::xml_node> elementsOf(pugi::xml_node parent) {
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node child : parent) {
        // Leaves out comments and the text between tags, so that the dictionary reader can count
        // in pairs.
        if (child.type() == pugi::node_element) elements.push_back(child);
    }
    return elements;
}

Value readArray(XmlFile& file, pugi::xml_node array, int depth) {
    Value::Array values;
    for (const pugi::xml_node element : elementsOf(array)) values.push_back(readValue(file, element, depth + 1));
    return Value(std::move(values));
}

Value readDictionary(XmlFile& file, pugi::xml_node dictionary, int depth) {
    const std::vector<pugi::xml_node> elements = elementsOf(dictionary);
    Value::Map values;
    // Keys stand at even indices with their values right after them. The first fault ends the
    // loop, since a missing value would shift the later pairs.
    for (std::size_t i = 0; i < elements.size() && file.isSound(); i += 2) {
        const char* key = elements[i].text().get();
        if (std::string_view(elements[i].name()) != "key") {
            file.reject(formatted("<%s> stands where a <key> belongs", elements[i].name()));
        } else if (i + 1 == elements.size() || std::string_view(elements[i + 1].name()) == "key") {
            file.reject(formatted("the key \"%s\" has no value", key));
        } else {
            // A repeated key keeps its last value.
            values[key] = readValue(file, elements[i + 1], depth + 1);
        }
    }
    return Value(std::move(values));
}

Value readNumber(XmlFile& file, const char* text) {
    const std::optional<double> number = parseNumber<double>(text);
    if (!number) file.reject(formatted("\"%s\" is not a number", text));
    return Value(number.value_or(0));
}

Value readValue(XmlFile& file, pugi::xml_node element, int depth) {
    if (depth > Value::kMaxDepth) file.reject("the values are nested too deeply");
    if (!file.isSound()) return {};

    const std::string_view kind = element.name();
    if (kind == "array") return readArray(file, element, depth);
    if (kind == "dict") return readDictionary(file, element, depth);
    if (kind == "integer" || kind == "real") return readNumber(file, element.text().get());
    if (kind == "true" || kind == "false") return Value(kind == "true");
    // Dates and binary data stay as the text in the file, undecoded.
    if (kind == "string" || kind == "date" || kind == "data") return Value(std::string(element.text().get()));
    file.reject(formatted("<%s> is no kind of value", element.name()));
    return {};
}

}  // namespace

Value loadPropertyList(const std::string& path) {
    XmlFile file(path, "plist");
    const std::vector<pugi::xml_node> elements = elementsOf(file.root());
    if (elements.size() != 1) file.reject("<plist> must hold exactly one value");

    // `front` relies on the count check above: with no element the file is already unsound and
    // this is skipped.
    Value root = file.isSound() ? readValue(file, elements.front(), 0) : Value();
    if (file.isSound()) return root;
    reportBadFile(path, file.fault());
    return {};
}

}  // namespace engine
