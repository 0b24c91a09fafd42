#pragma once

#include <optional>
#include <string>

#include "screens/popups/GAMELayerPopup.h"
#include "screens/popups/LevelPause.h"

/// A message with OK and Cancel. A button that has a callback runs it instead of closing the popup.
class GAMELayerCommonPopup final : public GAMELayerPopup, public engine::Creatable<GAMELayerCommonPopup> {
public:
    bool init(const std::string& text, const engine::Callback& onOk = {}, const engine::Callback& onCancel = {});
    /// Says, in the player's language, what the node file holds in the hidden label of that name, or else `fallback`.
    static GAMELayerCommonPopup* createWithNodeText(std::string_view label, const std::string& fallback);
    /// The level stays paused until the message has gone.
    void holdLevelPause(LevelPause pause) { _levelPause.emplace(std::move(pause)); }

private:
    void keyProcess(engine::KeyCode key) override;
    void btnOKTouchEvent();
    void btnCancelTouchEvent();

    engine::Callback _okCallback;
    engine::Callback _cancelCallback;
    std::optional<LevelPause> _levelPause;
};
