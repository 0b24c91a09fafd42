#pragma once

#include "engine/base/Callback.h"

namespace engine {

/// Hands a call to the game thread, which runs the calls in the order posted. Safe on any thread at any time; what is
/// posted after the last frame never runs.
void postToGameThread(Callback callback);

bool hasPostedCalls();
void runPostedCalls();
void discardPostedCalls();

}  // namespace engine
