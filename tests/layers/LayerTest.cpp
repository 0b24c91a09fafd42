/*
 * Builds a layer from the pause layout and checks the behaviour shared by game layers: buttons,
 * setting switches, widget lookup and the wait that blocks input. The tests find nodes by name,
 * touch them at their place in the scene and look at saves, sounds, the log or the scene's
 * children. The wait and the popups both switch input off, so the last test checks that they do
 * not undo each other.
 */
#include "layers/TestPopup.h"
#include "support/ServicesTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class TestLayer final : public GAMELayer {
public:
    TestLayer() {
        initRootNode(UI_PLAY_PAUSE);
        initCommonMusicBtn("btn_music");
        initCommonSoundBtn("btn_sound");
        initCommonCloseBtn("btn_close");
    }

    using GAMELayer::widget;
};

class LayerTest : public ServicesTest {
protected:
    // The scene owns the layer; the weak pointer does not keep it alive once it is closed.
    WeakPtr<TestLayer> _layer = scene().attach(make<TestLayer>());
};

TEST_F(LayerTest, AButtonClicksWhenTouchedAndActsWhenReleased) {
    const Vec2 button = _layer->find("btn_close")->worldBounds().center();
    events().touchBegan(button);
    EXPECT_EQ(_platform->audio().timesStarted("sound/android/effect_btn_pressed.ogg"), 1);
    EXPECT_TRUE(_layer->parent());
    events().touchEnded(button);
    EXPECT_FALSE(_layer->parent());
}

TEST_F(LayerTest, TheSwitchesShowAndChangeTheirSettings) {
    for (const auto& [name, id] :
         {std::pair<std::string, GAME_SAVE_ID>{"music", SAVE_MUSIC_ON}, {"sound", SAVE_SOUND_ON}}) {
        // The tap at the end of each round causes the value expected in the next one.
        for (const bool on : {true, false, true}) {
            EXPECT_EQ(saves().getBoolSave(id, true), on);
            EXPECT_EQ(_layer->find(name + "_on")->isVisible(), on);
            EXPECT_EQ(_layer->find(name + "_off")->isVisible(), !on);
            tap(_layer->find("btn_" + name));
        }
    }
}

TEST_F(LayerTest, AMissingOrWrongWidgetIsLoggedOnceAndStaysUnseen) {
    for (const char* name : {"absent", "btn_close"}) {
        // Even without a fitting node the lookup gives a label that can be used. The second lookup
        // must not log again, since take expects one line for both.
        _layer->widget<Label>(name).setVisible(true);
        EXPECT_FALSE(_layer->widget<Label>(name).isShown());
        EXPECT_THAT(_log.take(), ElementsAre(testing::AllOf(HasSubstr("play_pause"), HasSubstr(name))));
    }
}

TEST_F(LayerTest, TheWaitCoversTheSceneOnceAndCanBeCalledOffBeforeItShows) {
    _layer->setScreenWait(true);
    _layer->setScreenWait(false);
    runFrames(1);
    EXPECT_EQ(scene().children().size(), 1);
    EXPECT_TRUE(isInputOn());

    _layer->setScreenWait(true);
    _layer->setScreenWait(true);
    // Input goes off at once, while the cover itself appears a frame later.
    EXPECT_FALSE(isInputOn());
    runFrames(1);
    EXPECT_EQ(scene().children().size(), 2);
    // One call ends the wait although it was asked for twice: the requests are not counted.
    _layer->setScreenWait(false);
    EXPECT_EQ(scene().children().size(), 1);
    EXPECT_TRUE(isInputOn());
    EXPECT_FALSE(GAMELayer::isAnyScreenWaiting());
}

TEST_F(LayerTest, TheEndOfAPopupAnimationDoesNotEndTheWait) {
    GAMELayerPopup::pushLayerPopup(TestPopup::create());
    _layer->setScreenWait(true);
    // Long enough for the popup to finish dropping in and give up its own hold on input.
    runFrames(60);
    EXPECT_FALSE(isInputOn());
}

}  // namespace
