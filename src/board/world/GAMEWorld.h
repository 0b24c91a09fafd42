#pragma once

#include <array>
#include <span>

#include "board/GAMEItems.h"
#include "engine/text/Label.h"
#include "engine/widget/Button.h"
#include "engine/widget/LoadingBar.h"
#include "layers/GAMELayer.h"

class GAMEMatrix;
struct TargetCollectData;

/// The level being played: the board between its two bars, the goals, moves and score, and the way the level ends.
class GAMEWorld final : public GAMELayer, public engine::Creatable<GAMEWorld> {
public:
    /// Of icons that fly across the screen, above the board and the bars.
    static constexpr int kZFlyingIcon = 4;
    /// Of the goals intro and other announcements.
    static constexpr int kZAnnouncement = 6;

    struct Target {
        std::string name;
        int needNum = 0;
        int collectNum = 0;
        /// What the label says; it lags behind while icons are in the air.
        int shownNum = 0;
        engine::Label* numLabel = nullptr;

        bool isComplete() const { return collectNum >= needNum; }
    };

    /// Null outside the play scene, and during a fade.
    static GAMEWorld* getCurrGameWorld();

    bool init();

    // The course of the level

    void gamePause();
    void gameResume();
    void gameNoMoves();
    void gameBonusTime();
    void gameOver();
    void gameWin();
    void gameRestart();
    bool hasEnded() const { return _gameWon || _gameOver; }
    bool isPlaying() const { return !_gamePaused && !hasEnded(); }

    // Goals, moves and score

    std::span<const Target> targets() const { return _targets; }
    bool checkFinishLevelTarget() const;
    bool checkLevelTargetFail() const { return _movesNum <= 0; }
    bool isTargetCollectOk(std::string_view name) const;
    void collectTargetCell(const TargetCollectData& collected);
    void setMovesNum(int movesNum);
    /// The five moves of a booster, a purchase or a video.
    void addExtraMoves();
    void setScores(int scores);
    float judgeScoreBarPosY(float x) const;
    /// Where bonus-time stars start, in this layer's space.
    engine::Vec2 movesLabelPosition() const { return toLocal(_movesLabel->worldPosition()); }

    // In-play boosters

    /// False when the booster has nothing to aim at.
    bool startUseItem();
    void endUseItem();
    bool isUsingItem() const { return _usingItem; }
    /// The five-moves booster: its icon flies to the moves counter, which rises when it lands.
    void flyExtraMoves();

    bool _gamePaused = false;
    bool _gameWon = false;
    bool _gameOver = false;
    GAMEMatrix* _matrix = nullptr;
    int _movesNum = 0;
    int _scores = 0;

private:
    enum ZOrder { Z_TOP_BAR = 1, Z_MATRIX, Z_BOTTOM_BARS };

    struct StarMark {
        int score = 0;
        engine::Node* sprite = nullptr;
        bool reached = false;
    };

    void onEnterFinished() override;
    void onExitStarted() override;
    void keyProcess(engine::KeyCode key) override;

    void initMatrix();
    void doLayout();
    void onPauseButtonClicked();
    void goldBagTouchEvent();

    void initLevelTarget();
    void initTargets();
    void onCheckTargetCollectEvent(const engine::Event& event);
    void markTargetComplete(const Target& target);
    void flyCollectedTarget(const TargetCollectData& collected, Target& target);
    static void refreshTargetNum(Target& target, int remaining);

    void initScoreBar();
    void onAddScoresEvent(const engine::Event& event);
    engine::Vec2 barPoint(int score) const;
    void reachStar(std::size_t index);

    void initBottomBar();
    void initUseItemBar();
    void updateItemNum();
    void updateAddMovesWiggle();
    void itemNodeTouchEvent(itemId id);
    void uesItemOkTouchEvent();
    void slideBars(float useItemBarRise, std::string_view eventAtEnd);

    bool _firstNoMovesOffer = true;
    bool _usingItem = false;
    std::vector<Target> _targets;
    std::array<StarMark, 3> _stars;
    std::vector<engine::Node*> _scoreBarPoints;
    std::vector<engine::Button*> _itemButtons;
    engine::Label* _movesLabel = nullptr;
    engine::Label* _scoreLabel = nullptr;
    engine::LoadingBar* _scoreBar = nullptr;
    engine::Node* _scoreMarker = nullptr;
    engine::Button* _pauseButton = nullptr;
    engine::Button* _goldBagButton = nullptr;
    engine::Node* _levelTargetBar = nullptr;
    engine::Node* _bottomBar = nullptr;
    engine::Node* _useItemBar = nullptr;
};
