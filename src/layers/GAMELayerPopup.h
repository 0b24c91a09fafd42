#pragma once

#include <string>
#include <vector>

#include "layers/GAMELayer.h"
#include "services/PayResultHandler.h"

class GAMELayerCommonPopup;

/// A modal layer that dims what lies beneath it. Its panel, the node "bg", drops in from above and falls out below.
///
/// Popups wait on one stack, of which only the top is shown. The stack changes at once; the scene follows as soon as
/// the popup on show has fallen out, so the operations may come in any order and at any time. What is pushed during a
/// change of scene appears in the new scene.
///
/// A popup's `init` calls `initRootNode` first and `runCommonShowLayer` last.
class GAMELayerPopup : public GAMELayer {
public:
    using Stack = std::vector<engine::RefPtr<GAMELayerPopup>>;

    ~GAMELayerPopup() override;

    // A null popup, which is what a failed `create` gives, changes nothing.

    static void pushLayerPopup(GAMELayerPopup* popup);
    /// Discards the top popup, if there is one.
    static void replaceLayerPopup(GAMELayerPopup* popup);
    /// Queues the popup without showing it.
    static void addLayerPopup(GAMELayerPopup* popup);
    static void showTopLayerPopup();
    /// For a change of scene: the popup on show stays where it is, and goes with its scene.
    static void clearAllLayerPopup();

    /// Bottom first.
    static const Stack& layerPopupStack() { return _layerPopupStack; }
    /// A popup is dropping in or falling out, or is about to.
    static bool isAnyPopupMoving();

    /// Falls out and brings back the popup beneath. A popup that is covered or closing already stays as it is.
    void close() override;
    /// It has been closed or replaced, and will not be shown again.
    bool isClosing() const { return _isClosing; }

protected:
    /// Hands over what was bought, and returns true; or returns false for a product that the popup does not sell.
    using Grant = std::function<bool(const std::string& productId)>;

    GAMELayerPopup();

    /// The back key closes the popup.
    void keyProcess(engine::KeyCode key) override;
    void initRootNode(GAME_RES_UI_ID id, RootNodeOptions options = {}) override;
    void onExit() override;

    /// Input is off from now until the panel is in place; then `done` runs. A later animation cancels both.
    virtual void runCommonShowLayer(const engine::Callback& done = {});
    virtual void runCommonHideLayer(const engine::Callback& done = {});

    // Touches that none of the popup's widgets takes.
    virtual bool onTouchBeganBg(const engine::Touch& /*touch*/) { return true; }
    virtual void onTouchMovedBg(const engine::Touch& /*touch*/) {}
    virtual void onTouchEndedBg(const engine::Touch& /*touch*/) {}

    /// Waits for the store. A failure puts a message in the popup's place; a success goes to `grant`, which may
    /// capture `this`. What it declines, or what arrives after the popup has closed, is granted as it would be with no
    /// popup waiting.
    void purchase(std::string_view productId, Grant grant);
    /// Puts a message in the popup's place: "purchase_fail", or that progress cannot be saved, so that the purchase has
    /// not been taken yet.
    virtual GAMELayerCommonPopup* reportFailedPurchase(PayResult code);

    engine::Node* _dimLayer;

private:
    enum class Motion { None, Showing, Hiding };

    static GAMELayerPopup* top();
    static void discardTop();
    void popLayerPopup();
    bool isOnStack() const;
    void leave();
    void handOver();
    void comeUp(engine::Node& parent, int zOrder);
    engine::Node* panel() const;
    void movePanel(Motion motion, engine::Vec2 from, engine::Action path, const engine::Callback& done);
    void switchVisibility(Motion motion, const engine::Callback& done);
    engine::Action arrival(const engine::Callback& done);

    static inline Stack _layerPopupStack;
    /// The attached popup that stands for the stack, and makes way when another has become the top.
    static inline engine::WeakPtr<GAMELayerPopup> _onShow;
    static inline std::vector<const GAMELayerPopup*> _allPopups;

    engine::Vec2 _bgHomePosition;
    Motion _motion = Motion::None;
    bool _isClosing = false;
    /// The drop-in that `init` began is no longer the one to play.
    bool _needsNewShow = false;
};
