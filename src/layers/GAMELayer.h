#pragma once

#include <optional>
#include <type_traits>

#include "core/ResourceIds.h"
#include "engine/event/EventDispatcher.h"
#include "engine/text/TextLabel.h"
#include "engine/timeline/Timeline.h"
#include "engine/widget/Button.h"

struct RootNodeOptions {
    /// Lays the file out for the visible size.
    bool fit = true;
    /// How the file's own timeline plays, if it is to play.
    std::optional<engine::Playback> timeline;
};

/// The base of every screen and popup: a layer over the visible area that is built from a node file.
class GAMELayer : public engine::Node {
public:
    ~GAMELayer() override;

    virtual void close();

    /// While the game waits for the host, input is off and an overlay covers the scene. The wait ends with the layer
    /// at the latest.
    void setScreenWait(bool wait);
    static bool isAnyScreenWaiting() { return _waitingLayers > 0; }

protected:
    GAMELayer();

    /// Only the front-most layer hears a key, whether it does something with it or not.
    virtual void keyProcess(engine::KeyCode /*key*/) {}
    virtual void initRootNode(GAME_RES_UI_ID id, RootNodeOptions options = {});

    /// The first node of that name in the node file. When it is missing or of another kind, that is logged once and a
    /// hidden stand-in is returned, so that a damaged file cannot crash the screen.
    template <std::derived_from<engine::Node> T = engine::Node>
    T& widget(std::string_view name) {
        return widgetIn<T>(_rootNode, name);
    }
    template <std::derived_from<engine::Node> T = engine::Node>
    T& widgetIn(engine::Node* subtree, std::string_view name);

    /// The button clicks when it is touched and acts when it is released.
    engine::Button& bindButton(std::string_view name, engine::Callback action);
    static engine::Button& bindButton(engine::Button& button, engine::Callback action);

    void initCommonMusicBtn(std::string_view name);
    void initCommonSoundBtn(std::string_view name);
    void initCommonCloseBtn(std::string_view name);

    engine::Size _visibleSize;
    engine::Vec2 _visibleOrigin;
    engine::Node* _rootNode = nullptr;

private:
    static void btnMusicTouchEvent(engine::Button& sender);
    static void btnSoundTouchEvent(engine::Button& sender);
    void btnCloseTouchEvent() { close(); }
    void buildScreenWaitLayer();
    void addStandIn(engine::Node& standIn, std::string_view name);

    static inline int _waitingLayers = 0;

    std::string _rootNodeFile;
    std::vector<engine::Node*> _standIns;
    std::optional<engine::InputHold> _waitHold;
    engine::RefPtr<engine::Node> _screenWaitLayer;
};

template <std::derived_from<engine::Node> T>
T& GAMELayer::widgetIn(engine::Node* subtree, std::string_view name) {
    if (auto* found = dynamic_cast<T*>(subtree ? subtree->find(name) : nullptr)) return *found;
    for (engine::Node* standIn : _standIns) {
        if (auto* found = dynamic_cast<T*>(standIn); found && found->name() == name) return *found;
    }
    auto* standIn = engine::make<std::conditional_t<std::is_same_v<T, engine::Label>, engine::TextLabel, T>>();
    addStandIn(*standIn, name);
    return *standIn;
}
