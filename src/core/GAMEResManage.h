#pragma once

#include <string>

#include "core/ResourceIds.h"
#include "core/Service.h"
#include "engine/files/PropertyList.h"
#include "engine/platform/Language.h"
#include "engine/scene/Sprite.h"

/// Turns resource ids and keys into the paths and texts of the device's language. A miss gives the null value, which
/// reads as an empty text.
class GAMEResManage final : public Service<GAMEResManage> {
public:
    std::string getResImgPath(GAME_RES_IMG_ID id) const;
    /// Null when the picture cannot be loaded.
    engine::Texture* getResTexture(GAME_RES_IMG_ID id) const;
    const engine::Value& getResText(GAME_RES_TXT_ID id) const;
    const engine::Value& getResUi(GAME_RES_UI_ID id) const;
    const engine::Value& getResEffect(GAME_RES_EFFECT_ID id) const;

    const engine::Value& getResText(std::string_view key) const;
    const engine::Value& getResUi(std::string_view key) const;
    const engine::Value& getResEffect(std::string_view key) const;

    // A sprite is never null: one that cannot be made is logged, and an empty one takes its place.

    engine::Sprite* getSprite(GAME_RES_IMG_ID id) const;
    engine::Sprite* getSprite(const std::string& fileName) const;
    engine::Sprite* getSprite(engine::Texture* texture) const;
    engine::Sprite* getSpriteBySpriteFrameName(const std::string& frameName) const;

private:
    friend Service;

    GAMEResManage();

    void setLanguage(engine::Language language);

    engine::Value::Array _texts;
    engine::Value::Array _images;
    engine::Value::Array _uis;
    engine::Value::Array _effects;
    engine::Language _language = engine::Language::English;
};
