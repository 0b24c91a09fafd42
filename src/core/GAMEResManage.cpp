#include "core/GAMEResManage.h"

#include <algorithm>
#include <array>

#include "core/ResourceKeys.h"
#include "engine/base/Log.h"
#include "engine/files/DataFiles.h"
#include "engine/platform/Platform.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

struct languageResData {
    Language language;
    /// What the names of its tables end in, as in "xml/images_zh.xml".
    const char* suffix;
};

constexpr std::array kLanguageResTable{
    languageResData{Language::English, ""},       languageResData{Language::Chinese, "_zh"},
    languageResData{Language::Russian, "_ru"},    languageResData{Language::Spanish, "_es"},
    languageResData{Language::Portuguese, "_pt"}, languageResData{Language::German, "_de"},
    languageResData{Language::French, "_fr"},     languageResData{Language::Japanese, "_ja"},
    languageResData{Language::Korean, "_ko"},
};

const Value kMiss;

/// The language's own table where it has one, else the English one.
Value::Array loadTable(const char* kind, Language language) {
    const auto row = std::ranges::find(kLanguageResTable, language, &languageResData::language);
    const std::string english = formatted("xml/%s.xml", kind);
    const std::string own = row != kLanguageResTable.end() ? formatted("xml/%s%s.xml", kind, row->suffix) : english;

    Value::Array table;
    if (own != english && dataFiles().locate(own)) table = loadPropertyList(own).asArray();
    if (table.empty()) table = loadPropertyList(english).asArray();
    return table;
}

bool holds(const Value::Array& table, int id) { return id >= 0 && id < std::ssize(table); }

const Value& entry(const Value::Array& table, const char* kind, int id) {
    if (holds(table, id)) return table[id];
    logWarning("can not find %s resID = %d", kind, id);
    return kMiss;
}

const Value& entryOfKey(const Value::Array& table, std::span<const std::string_view> keys, std::string_view key) {
    const auto found = std::ranges::find(keys, key);
    const auto id = static_cast<int>(found - keys.begin());
    return found != keys.end() && holds(table, id) ? table[id] : kMiss;
}

}  // namespace

GAMEResManage::GAMEResManage() { setLanguage(platform().language()); }

void GAMEResManage::setLanguage(Language language) {
    _language = language;
    _images = loadTable("images", _language);
    _texts = loadTable("text", _language);
    _uis = loadTable("ui", _language);
    _effects = loadTable("effect", _language);
}

std::string GAMEResManage::getResImgPath(GAME_RES_IMG_ID id) const { return entry(_images, "image", id).asText(); }

Texture* GAMEResManage::getResTexture(GAME_RES_IMG_ID id) const {
    const std::string path = getResImgPath(id);
    return path.empty() ? nullptr : textures().load(path);
}

const Value& GAMEResManage::getResText(GAME_RES_TXT_ID id) const { return entry(_texts, "text", id); }

const Value& GAMEResManage::getResUi(GAME_RES_UI_ID id) const { return entry(_uis, "ui", id); }

const Value& GAMEResManage::getResEffect(GAME_RES_EFFECT_ID id) const { return entry(_effects, "effect", id); }

const Value& GAMEResManage::getResText(std::string_view key) const {
    const Value& text = entryOfKey(_texts, GAME_RES_TXT_KEYS, key);
    if (text.isNull()) logWarning("can not find text keyName = %s", std::string(key).c_str());
    return text;
}

const Value& GAMEResManage::getResUi(std::string_view key) const { return entryOfKey(_uis, GAME_RES_UI_KEYS, key); }

const Value& GAMEResManage::getResEffect(std::string_view key) const {
    return entryOfKey(_effects, GAME_RES_EFFECT_KEYS, key);
}

Sprite* GAMEResManage::getSprite(GAME_RES_IMG_ID id) const {
    if (Sprite* sprite = holds(_images, id) ? Sprite::fromFile(_images[id].asText()) : nullptr) return sprite;
    logWarning("can not create sprite! resID = %d", id);
    return make<Sprite>();
}

Sprite* GAMEResManage::getSprite(const std::string& fileName) const {
    if (Sprite* sprite = Sprite::fromFile(fileName)) return sprite;
    logWarning("can not create sprite! fileName = %s", fileName.c_str());
    return make<Sprite>();
}

Sprite* GAMEResManage::getSprite(Texture* texture) const {
    if (Sprite* sprite = Sprite::fromTexture(texture)) return sprite;
    logWarning("can not create sprite! Texture2D = %d", texture ? texture->id() : 0);
    return make<Sprite>();
}

Sprite* GAMEResManage::getSpriteBySpriteFrameName(const std::string& frameName) const {
    if (Sprite* sprite = Sprite::fromFrame(frameName)) return sprite;
    logWarning("can not create sprite! frameName = %s", frameName.c_str());
    return make<Sprite>();
}
