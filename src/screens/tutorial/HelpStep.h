#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Geometry.h"

/// Where an element of the overlay stands.
struct HelpPlacement {
    /// A point of the world, or the name of a node or slot.
    std::variant<engine::Vec2, std::string> origin;
    engine::Vec2 delta;
};

struct HelpRole {
    HelpPlacement placement;
    std::string fileName;
    bool flipX = false;
    float scale = 1;
};

struct HelpBubble {
    HelpPlacement placement;
    std::string textKey;
    bool flipX = false;
    float rotation = 0;
};

struct HelpFinger {
    /// There and back, for ever.
    struct Stroke {
        float seconds = 0;
        engine::Vec2 distance;
    };

    HelpPlacement placement;
    float rotation = 0;
    std::optional<Stroke> stroke;
};

/// The parts of the screen that a step lights, or lets the player touch.
struct HelpTargets {
    enum class Shape { Rects, Circles };

    Shape shape = Shape::Rects;
    std::vector<std::string> names;
    /// For touch targets: the highlights of the same shape stand in for the names.
    bool equalsToHilight = false;
};

/// One step of a help, as its file describes it.
struct HelpStep {
    /// Empty for the first step, which starts with the help.
    std::string startEventName;
    std::string endEventName;

    HelpTargets hilight;
    HelpTargets touch;
    std::optional<HelpRole> role;
    std::optional<HelpBubble> textBg;
    /// The key of a screen's node file.
    std::optional<std::string> csbNode;
    std::optional<HelpFinger> finger;
    bool needPauseGame = false;
};
