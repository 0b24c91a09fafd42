/*
 * Each call reaches the wrapped game first and only then the host, so a failed start reports
 * nothing.
 */
#include "app/library/ResumeReporter.h"

#include "engine/platform/Host.h"

using namespace engine;

namespace {

void reportResume() { host().call("onResume", {}); }

}  // namespace

bool ResumeReporter::onStart() {
    if (!_game->onStart()) return false;
    reportResume();
    return true;
}

void ResumeReporter::onForeground() {
    _game->onForeground();
    reportResume();
}
