// The screen of a running round and the round's clock. Pushed after the bet is paid and the
// round's choices are set in the engine; it runs a small state machine (the opening flights,
// the countdown, the timed draw, the remedy with its two offers, the hand-off to the summary),
// reacts to the engine's bingo messages and drives the boards around the cards: the ball
// tray, the called-number and score boards in the status panel, the powerup charge bar and the
// card pages.
//
// GamePanel.cpp holds the life of the panel and the state machine, GamePanelBoards.cpp the
// boards, GamePanelOffers.cpp the remedy's offers and the bingo payout.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/MessageCenter.h"
#include "round/FSM_State.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Math.h"
#include "runtime/core/TweenHandle.h"
#include "shell/BasePanel.h"
#include "tables/ObjectType.h"

namespace rt {
class Animator;
class CanvasGroup;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace rt

namespace bingo {

class CellNumber;
class LC_Ball;
class LC_Card;
class SwitchPage;

class GamePanel : public BasePanel {
  public:
    static constexpr int32_t CountDownStepMax = 4;
    static constexpr int32_t _cardPageMaxNum = 3;
    static constexpr int32_t _cardNumPerPage = 2;
    static constexpr int32_t subStatusNum = 2;
    static constexpr int32_t subStatusOfScoreItemNum = 6;
    static constexpr int32_t _showBallPosNum = 6;
    static constexpr int32_t kCalledNumbers = 75;
    static constexpr float kPageHeight = 1000;
    static constexpr float kPageMoveSeconds = 0.3f;
    static constexpr float kStatusMoveSeconds = 0.5f;
    static constexpr float kPowerupTweenSeconds = 0.8f;
    static constexpr float kRollSeconds = 1.0f;
    static constexpr float kTrayScale = 0.7f;
    static constexpr float kRocketSeconds = 2.0f;
    // The looping state of the powerup board's sparkles.
    static constexpr const char* kParticleState = "Powerups_Sparkle";

    // ---- panel life --------------------------------------------------------------------------
    void OnEnter() override;
    void OnPause() override;
    void OnResume() override;
    void OnExit() override;

    // ---- buttons of the layout ---------------------------------------------------------------
    void OnClickOption();
    void OnClickEgg();
    void ToMeshEggUI();
    void OnClickEndGame();
    void OnclickRemedyTimeLeft();
    void OnClickOpenExtraBall();
    void OnClickBuyExtraBall();
    void OnClickCloseExtraBall();
    void OnClickOpenRocketIntroduce();
    void OnClickBuyRocketIntroduce();
    void OnClickCloseRocketIntroduce();
    // Status panel.
    void OnClickSideBtn();
    void OnClickPrevStatusBtn();
    void OnClickNextStatusBtn();
    void OnToggleValueChange();

    // ---- called by the page switcher ---------------------------------------------------------
    void OnSwitchNextCardPage(int32_t index);
    // Swipes page the cards only while the player may touch the round.
    bool AcceptsSwipe() const;

    // ---- the round's state, for the state dump and for tests --------------------------------
    FSM_State CurrentState() const { return _currentState; }
    int32_t RemedySeconds() const { return _leftTimeCounter; }
    int32_t CardPageIndex() const { return _cardPageIndex; }
    int32_t CardPageNum() const { return _cardPageNum; }
    int32_t PowerupsBoardStep() const { return _powerupsBoardStep; }
    float PowerupsTimeProcess() const { return _powerupsTimeProcess; }
    bool StatusOnShow() const { return m_statusOnShow; }
    int32_t SubStatusIndex() const { return m_subStatusIndex; }
    // Balls in the tray, oldest first (the newest is at the hatch point).
    std::vector<LC_Ball*> TrayBalls() const;
    LC_Card* CardView(int32_t index) const;
    // The round as the scripted `dump` prints it.
    nlohmann::json DumpRound() const;

    // ---- the layout (wired by the template) --------------------------------------------------
    rt::Ref<rt::CanvasGroup> uiCanvasGroup;
    rt::Ref<rt::Image> uiImgBackground;
    rt::ObjectHandle uiTransCountDown;
    std::array<rt::ObjectHandle, CountDownStepMax> uiTransCountDownStep;
    rt::ObjectHandle uiTransEgg;
    // The point of the egg that flying coins aim at.
    rt::ObjectHandle uiTransEggAim;
    rt::Ref<rt::Text> uiTextBallLeft;
    rt::ObjectHandle uiTransRemedy;
    rt::Ref<rt::Text> uiTextRemedyTime;
    rt::ObjectHandle uiBtnBuyRocket;
    rt::ObjectHandle uiTransRocket;
    rt::ObjectHandle uiTransRocketAim;
    rt::ObjectHandle uiTransRocketDialog;
    rt::ObjectHandle uiTransExtraBallDialog;
    rt::ObjectHandle uiTransFlyLayer;
    std::array<rt::Ref<LC_Card>, 6> uiCardArray;
    // Boards.
    rt::ObjectHandle uiTransHatchPoint;
    rt::ObjectHandle uiTransHatchLighting;
    std::array<rt::ObjectHandle, _showBallPosNum> uiTransShowBallPos;
    rt::ObjectHandle uiTransPowerupsBoard;
    rt::Ref<rt::Image> uiImgPowerupsIcon;
    rt::ObjectHandle uiTransPowerupsEmptyIcon;
    rt::ObjectHandle uiTransNoPowerupsNote;
    rt::Ref<rt::Slider> uiSliderPowerups;
    rt::Ref<rt::Animator> uiPowerupsParticle;
    rt::ObjectHandle uiTransStatus;
    rt::ObjectHandle uiTransStatusHidePos;
    // The side button; its arrow turns round while the panel is out of view.
    rt::ObjectHandle uiTransStatusTab;
    std::array<rt::ObjectHandle, subStatusNum> m_uiTransStatusSubBoard;
    rt::Ref<rt::Toggle> uiDot1;
    rt::Ref<rt::Toggle> uiDot2;
    std::array<rt::Ref<CellNumber>, kCalledNumbers> SubStatusOfCellNumber;
    std::array<rt::Ref<rt::Text>, subStatusOfScoreItemNum> uiTextSubStatusScoreNum;
    rt::ObjectHandle uiTransCardPages;
    rt::Ref<SwitchPage> uiSwitchPage;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    // ---- state machine (GamePanel.cpp) -------------------------------------------------------
    void FSM_Update();
    void FSM_Start(FSM_State goal);
    void FSM_End(FSM_State state);
    void RequestState(FSM_State next);
    FSM_StateProcess UpdateCountDown();
    FSM_StateProcess UpdateOperation();
    FSM_StateProcess UpdateExtraBallOperation();
    FSM_StateProcess UpdateRemedy();
    void StartPrepare();
    void StartCountDown();
    void StartExtraBallOperation();
    void StartRemedy();
    void Ball_HatchUpdate();
    void FlyingOnComplete();
    void SetTouchable(bool on);
    void ShowRemedyTime();
    // Pushes a panel above the round; when the push fails the round goes on instead of
    // staying frozen beneath nothing.
    void PushAbove(UIPanelType type);

    // ---- messages (GamePanel.cpp) ------------------------------------------------------------
    void OnCheckBingo(const KeyValuesUpdate& kv);
    void OnGotAward(const KeyValuesUpdate& kv);
    void OnGoldenEggGotAward(const KeyValuesUpdate& kv);
    void OnFreshLeftBallInfo(const KeyValuesUpdate& kv);
    void OnInAppPurchase(const KeyValuesUpdate& kv);
    void Subscribe(bool on);
    // Hands the tray's balls and the banners back to the pool as the round leaves.
    void ReturnPooledViews();

    // ---- boards (GamePanelBoards.cpp) --------------------------------------------------------
    void Ball_Hatch(int32_t number);
    void Ball_HatchExtra();
    // Takes a ball from the pool to the hatch point and rolls the tray; nullptr when the pool
    // has none.
    LC_Ball* TakeBallToHatch();
    // Moves every tray ball one slot on; the ball past the last slot goes back to the pool.
    void RollTray();
    void FlashHatch();
    void AutoClickExtraCard();
    void PowerupsBoard_Update();
    void PowerupsBoard_Use(ObjectType type);
    void PowerupsBoard_FlyOut(ObjectType type);
    void PowerupsTweenTo(float value);
    void SetPowerupsTimeProcess(float value);
    void ShowPowerupsBoard(bool show);
    void PlayParticle(bool play);
    void SubStatusBord_FreshScore(const std::string& key);
    void FreshScoreText(int32_t index);
    void FreshCalledNumbers();
    void StatusMove(bool show);
    void SwitchSubStatus(int32_t index);
    void InitCardPages();
    void GetCurrentPageCardIndex(int32_t& first, int32_t& last) const;
    rt::Vec3 PowerupsBoardPosition() const;

    // ---- offers and the end (GamePanelOffers.cpp) --------------------------------------------
    void DoBuyExtraBall();
    void DoBuyRocket();
    // Applies the paid one-off items owed to a round (bought just now, or paid before and not
    // yet applied), each once.
    void ApplyOwedPurchases();
    // Starts buying a product; the answer reaches this screen only while it is on the stack.
    void Buy(const std::string& productId, void (GamePanel::*onBought)());
    void OnExtraBallBought();
    void OnRocketBought();
    void RaiseLastSeconds();
    void HideDialog(const rt::ObjectHandle& dialog);
    // Whether a paid grant has yet to come into play: extra balls not yet drawn from, or a line
    // the rocket is still daubing.
    bool PurchaseStillLanding() const;
    // The remedy's end (its last second, or a tap on its clock): the summary, once every paid
    // grant has landed.
    void EndRound();
    void ToSummary();
    void GiveBingoAward();

    // ---- state -------------------------------------------------------------------------------
    FSM_State _currentState = FSM_State::CS_STATE_NONE;
    FSM_State _nextState = FSM_State::CS_STATE_NONE;
    double _lastHatchTime = 0;
    int32_t _countDownStep = 0;
    double _lastCountDownTime = 0;
    double _countDownIntervalTime = 1.0;
    int32_t _leftTimeCounter = 0;
    double _lastRemedyTime = 0;
    bool _buyExtraBallYet = false;
    bool _buyExtraBallClick = false;
    bool _buyRocketYet = false;
    int32_t m_flyObjNum = 0;
    int32_t m_flyObjCounter = 0;
    bool m_bFlyingComplete = false;
    bool summaryStarted_ = false;
    // The end was asked for while a purchase was still landing.
    bool summaryWanted_ = false;
    bool particlePaused_ = false;
    rt::TweenHandle powerupsTween_;

    std::vector<rt::Ref<LC_Ball>> _onShowBallList;
    int32_t _cardPageIndex = 0;
    int32_t _cardPageNum = 1;
    int32_t _powerupsBoardStep = 0;
    float _powerupsTimeProcess = 0;
    int32_t m_subStatusIndex = 0;
    bool m_statusOnShow = true;
    bool m_subStatusFrozen = false;
    rt::Vec3 statusShowPosition_{};
    float subBoardShowX_ = 0;
    float subBoardHideX_ = 0;
    rt::Vec3 rocketStart_{};

    DelMessageDelivery onCheckBingo_;
    DelMessageDelivery onGotAward_;
    DelMessageDelivery onGoldenEggGotAward_;
    DelMessageDelivery onFreshLeftBallInfo_;
    DelMessageDelivery onInAppPurchase_;
    bool subscribed_ = false;
};

}  // namespace bingo
