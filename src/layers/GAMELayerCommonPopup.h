#pragma once

#include <memory>
#include <string>

#include "layers/GAMELayerPopup.h"

/// A message with OK and Cancel. A button that has a callback runs it instead of closing the popup.
class GAMELayerCommonPopup final : public GAMELayerPopup, public engine::Creatable<GAMELayerCommonPopup> {
public:
    bool init(const std::string& text, const engine::Callback& onOk = {}, const engine::Callback& onCancel = {});
    /// Says, in the player's language, what the node file holds in the hidden label of that name, or else `fallback`.
    static GAMELayerCommonPopup* createWithNodeText(std::string_view label, const std::string& fallback);
    /// Kept until the message has gone, such as the pause of the level that the popup it replaced held.
    void keepUntilGone(std::shared_ptr<void> keepsake) { _keepsake = std::move(keepsake); }

private:
    void keyProcess(engine::KeyCode key) override;
    void btnOKTouchEvent();
    void btnCancelTouchEvent();

    engine::Callback _okCallback;
    engine::Callback _cancelCallback;
    std::shared_ptr<void> _keepsake;
};
