#pragma once

/// Start-up and shutdown of the services.
namespace GAME {

/// Creates the services and shows the first scene.
void GAMEStart();
void start();

/// Deletes what was created on first use.
void end();
/// Deletes every service. The scenes must have gone already, so that nothing is left to ask for one again.
void GAMEEnd();

}  // namespace GAME
