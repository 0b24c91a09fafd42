#include "core/GAMESaveManage.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/ValueEncryption.h"
#include "engine/files/DataFiles.h"
#include "engine/files/NumberText.h"
#include "engine/files/PropertyList.h"
#include "engine/platform/Host.h"
#include "engine/storage/SettingsStore.h"

using namespace engine;

namespace {

constexpr char kKeyFile[] = "xml/save.xml";

int readPlain(const std::string& key, int fallback) { return settings().getInt(key, fallback); }
float readPlain(const std::string& key, float fallback) { return settings().getFloat(key, fallback); }
bool readPlain(const std::string& key, bool fallback) { return settings().getBool(key, fallback); }

void writePlain(const std::string& key, int value) { settings().setInt(key, value); }
void writePlain(const std::string& key, float value) { settings().setFloat(key, value); }
void writePlain(const std::string& key, bool value) { settings().setBool(key, value); }

std::string toText(int value) { return std::to_string(value); }
std::string toText(bool value) { return value ? "true" : "false"; }

/// Six decimals, whatever the locale.
std::string toText(float value) {
    std::array<char, 64> text{};
    return {text.data(), std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed, 6).ptr};
}

template <class T>
T fromText(std::string_view text) {
    if constexpr (std::is_same_v<T, bool>) {
        return text == "true";
    } else {
        return leadingNumber<T>(text);
    }
}

}  // namespace

const GAMESaveManage::Range GAMESaveManage::kNotNegative{};

GAMESaveManage::GAMESaveManage() : _isPlainMode(host().ask("isAndroidVersionBelow16")) {
    const Value keys = loadPropertyList(kKeyFile);
    for (const Value& key : keys.asArray()) _saveKeys.push_back(key.asText());
    if (!keys.isNull() && _saveKeys.size() <= SAVE_LAST_ID) {
        reportBadFile(kKeyFile, "too few keys; settings without one are not stored");
    }
    _saveKeys.resize(SAVE_LAST_ID + 1);
}

const std::string* GAMESaveManage::keyOf(GAME_SAVE_ID id) const {
    return id >= 0 && id <= SAVE_LAST_ID && !_saveKeys[id].empty() ? &_saveKeys[id] : nullptr;
}

template <class T>
T GAMESaveManage::read(GAME_SAVE_ID id, T defaultValue) const {
    const std::string* key = keyOf(id);
    if (!key) return defaultValue;
    if (_isPlainMode) return readPlain(*key, defaultValue);

    const std::string stored = settings().getString(*key);
    return stored.empty() ? defaultValue : fromText<T>(ValueEncryption::decodeForUTF8String(stored));
}

template <class T>
void GAMESaveManage::write(GAME_SAVE_ID id, T value) {
    const std::string* key = keyOf(id);
    if (!key) return;
    if (_isPlainMode) {
        writePlain(*key, value);
    } else {
        settings().setString(*key, ValueEncryption::encodeForUTF8String(toText(value)));
    }
    settings().flush();
}

int GAMESaveManage::getIntSave(GAME_SAVE_ID id, int defaultValue) const { return read(id, defaultValue); }

int GAMESaveManage::getIntSave(GAME_SAVE_ID id, int defaultValue, Range range) const {
    return std::clamp(read(id, defaultValue), range.lowest, range.highest);
}

void GAMESaveManage::setIntSave(GAME_SAVE_ID id, int value) { write(id, value); }

float GAMESaveManage::getFloatSave(GAME_SAVE_ID id, float defaultValue) const { return read(id, defaultValue); }

void GAMESaveManage::setFloatSave(GAME_SAVE_ID id, float value) { write(id, value); }

bool GAMESaveManage::getBoolSave(GAME_SAVE_ID id, bool defaultValue) const { return read(id, defaultValue); }

void GAMESaveManage::setBoolSave(GAME_SAVE_ID id, bool value) { write(id, value); }
