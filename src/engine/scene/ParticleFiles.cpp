/*
 * Turns a property list into a checked `ParticleRecipe` and keeps the outcome by path. A table
 * leads from each key to a member of the recipe, and the type of that member picks the `read`
 * overload for the value. Limits that involve several members are checked once the whole file is
 * in. A failure is kept too, so a bad file is not read again.
 */
#include "engine/scene/ParticleFiles.h"

#include <map>

#include "engine/files/DataFiles.h"
#include "engine/files/PropertyList.h"

namespace engine {
namespace {

constexpr double kLargestNumber = 100'000;
constexpr float kLongestLife = 60;
// Limits how many particles of one emitter can be alive together: a burst of 50 and a rate of 100
// with lives of up to 2 seconds count as 250.
constexpr float kMostParticles = 2'000;

using Field = std::variant<float*, Color*, std::string*, BlendMode*>;

// The map points into `recipe`, which must stay where it is for as long as the map is used.
std::map<std::string, Field> fieldsOf(ParticleRecipe& recipe) {
    std::map<std::string, Field> fields{
        {"picture", &recipe.picture},   {"blend", &recipe.blend},           {"duration", &recipe.duration},
        {"rate", &recipe.rate},         {"burst", &recipe.burst},           {"spreadX", &recipe.spread.x},
        {"spreadY", &recipe.spread.y},  {"gravityX", &recipe.gravity.x},    {"gravityY", &recipe.gravity.y},
        {"endColor", &recipe.endColor}, {"startColor", &recipe.startColor},
    };
    const std::map<std::string, Varied*> varied{
        {"lifetime", &recipe.lifetime},   {"angle", &recipe.angle},     {"speed", &recipe.speed},
        {"startSize", &recipe.startSize}, {"endSize", &recipe.endSize}, {"spin", &recipe.spin},
    };
    for (const auto& [key, number] : varied) {
        // One entry gives two keys: "speed" sets the mean and "speedVariance" the variance.
        fields[key] = &number->mean;
        fields[key + "Variance"] = &number->variance;
    }
    return fields;
}

bool read(const Value& value, float& number) {
    const std::optional<double> given = value.asNumber();
    // The range is checked on the double, before it is narrowed to float.
    if (!given || std::abs(*given) > kLargestNumber) return false;
    number = static_cast<float>(*given);
    return true;
}

bool read(const Value& value, Color& color) {
    const std::optional<Color> given = parseColor(value.asText());
    color = given.value_or(color);
    return given.has_value();
}

bool read(const Value& value, std::string& text) {
    text = value.asText();
    return !text.empty();
}

bool read(const Value& value, BlendMode& blend) {
    blend = value.asText() == "add" ? BlendMode::Add : BlendMode::Normal;
    // Normal is also the fallback for unknown words, so the text is compared again to tell the two
    // apart.
    return blend == BlendMode::Add || value.asText() == "normal";
}

/// Returns the fault, if there is one.
std::optional<std::string> readInto(ParticleRecipe& recipe, const Value& file) {
    const std::map<std::string, Field> fields = fieldsOf(recipe);
    for (const auto& [key, value] : file.asMap()) {
        const auto field = fields.find(key);
        // A misspelt key rejects the whole file rather than leaving a default in place unnoticed.
        if (field == fields.end()) return "\"" + key + "\" is unknown";
        if (!std::visit([&given = value](auto* target) { return read(given, *target); }, field->second)) {
            return "\"" + key + "\" has a bad value";
        }
    }
    if (recipe.picture.empty()) return "\"picture\" is missing";
    // The variance counts towards the limit: a mean of 50 with a variance of 20 can reach 70 and
    // is refused.
    if (recipe.lifetime.mean <= 0 || recipe.longestLife() > kLongestLife) return "\"lifetime\" is out of range";
    if (recipe.rate < 0 || recipe.burst < 0 || recipe.burst + recipe.rate * recipe.longestLife() > kMostParticles) {
        return "\"rate\" or \"burst\" is out of range";
    }
    return std::nullopt;
}

std::optional<ParticleRecipe> readRecipe(const std::string& path) {
    const Value file = loadPropertyList(path);
    if (file.isNull()) return std::nullopt;

    ParticleRecipe recipe;
    const std::optional<std::string> fault = readInto(recipe, file);
    if (!fault) return recipe;
    reportBadFile(path, *fault);
    return std::nullopt;
}

}  // namespace

const ParticleRecipe* ParticleFiles::load(const std::string& path) {
    // A new entry starts out empty and stays so if reading fails, which later calls see as a known
    // bad file.
    const auto [entry, isNew] = _recipes.try_emplace(path);
    if (isNew) entry->second = readRecipe(path);
    // Elements of an unordered map stay in place when it grows, so pointers handed out earlier
    // remain valid as more files load.
    return entry->second ? &*entry->second : nullptr;
}

}  // namespace engine
