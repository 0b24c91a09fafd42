#pragma once

#include "engine/platform/Application.h"

/// The game, from the opening of its window to the shutdown of its services.
class GAMEApplication final : public engine::Application {
public:
    ~GAMEApplication() override;

    engine::SurfaceFormat surfaceFormat() const override;
    bool onStart() override;
    void onBackground() override;
    void onForeground() override;
};
