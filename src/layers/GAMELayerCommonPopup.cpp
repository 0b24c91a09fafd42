/*
 * Shows a text with two buttons, where the back key counts as Cancel. A callback takes over the
 * whole answer, so the popup stays up unless the callback closes or replaces it.
 */
#include "layers/GAMELayerCommonPopup.h"

using namespace engine;

bool GAMELayerCommonPopup::init(const std::string& text, const Callback& onOk, const Callback& onCancel) {
    _okCallback = onOk;
    _cancelCallback = onCancel;

    initRootNode(UI_COMMON_POPUP);
    bindButton("btn_ok", [this] { btnOKTouchEvent(); });
    bindButton("btn_cancel", [this] { btnCancelTouchEvent(); });
    widget<Label>("text").setText(text);
    runCommonShowLayer();
    return true;
}

// The popup is created with the fallback first, because its node file has to be loaded before the
// label can be read. An empty label leaves the fallback standing.
GAMELayerCommonPopup* GAMELayerCommonPopup::createWithNodeText(std::string_view label, const std::string& fallback) {
    GAMELayerCommonPopup* popup = create(fallback);
    if (!popup) return nullptr;
    const std::string& text = popup->widget<Label>(label).text();
    if (!text.empty()) popup->widget<Label>("text").setText(text);
    return popup;
}

void GAMELayerCommonPopup::keyProcess(KeyCode key) {
    if (key == KeyCode::Back) btnCancelTouchEvent();
}

void GAMELayerCommonPopup::btnOKTouchEvent() { _okCallback ? _okCallback() : close(); }

void GAMELayerCommonPopup::btnCancelTouchEvent() { _cancelCallback ? _cancelCallback() : close(); }
