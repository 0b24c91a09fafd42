/*
 * Loads a JSON file into a tree of `Value` and keeps one fault for it. The constructor reads,
 * parses and converts in turn, and the RapidJSON document goes once `convert` has copied it. Later
 * faults arrive from `Json` through `reject`, so `verify` belongs after the last read.
 */
#include "engine/files/JsonFile.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/base/Log.h"
#include "engine/files/DataFiles.h"

namespace engine {
namespace {

// A JSON string may contain a zero character, so the length comes from the parser.
std::string textOf(const rapidjson::Value& text) { return {text.GetString(), text.GetStringLength()}; }

/// Sets `fault` for what the parser lets through but a `Value` must not hold.
Value convert(const rapidjson::Value& parsed, int depth, std::string& fault) {
    if (depth > Value::kMaxDepth) {
        fault = "the values are nested too deeply";
    } else if (parsed.IsArray()) {
        Value::Array items;
        for (const rapidjson::Value& item : parsed.GetArray()) items.push_back(convert(item, depth + 1, fault));
        return Value(std::move(items));
    } else if (parsed.IsObject()) {
        Value::Map members;
        // Of members with the same name, the last one stays.
        for (const auto& [name, value] : parsed.GetObject()) members[textOf(name)] = convert(value, depth + 1, fault);
        return Value(std::move(members));
    } else if (parsed.IsNumber()) {
        if (std::isfinite(parsed.GetDouble())) return Value(parsed.GetDouble());
        fault = "a number is too large";
    } else if (parsed.IsString()) {
        return Value(textOf(parsed));
    } else if (parsed.IsBool()) {
        return Value(parsed.GetBool());
    }
    return {};
}

}  // namespace

JsonFile::JsonFile(std::string path) : _path(std::move(path)) {
    const std::string bytes = dataFiles().read(_path, _fault).value_or("");
    rapidjson::Document document;
    // The iterative parser does not recurse, so deep nesting cannot exhaust the stack before
    // `convert` applies its depth limit. Badly encoded text is a parse error.
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(bytes.data(), bytes.size());
    _parseError = document.GetParseError();
    if (document.HasParseError()) {
        reject(formatted("bad JSON at byte %zu: %s", document.GetErrorOffset(),
                         rapidjson::GetParseError_En(document.GetParseError())));
    } else {
        _root = convert(document, 0, _fault);
    }
}

bool JsonFile::verify() const {
    if (!isSound()) reportBadFile(_path, _fault);
    return isSound();
}

void JsonFile::reject(const std::string& fault) {
    // A missing file is noted before its empty text fails to parse. Keeping the first fault leaves
    // "the file is missing" for the log.
    if (isSound()) _fault = fault;
}

}  // namespace engine
