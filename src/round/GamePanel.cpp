/*
 * Runs a round on screen as a state machine: opening flights, countdown, timed ball draw, remedy
 * countdown, extra balls and summary. Update steps the machine, a step may request the next state,
 * and FSM_Update then ends the old state and starts the new one. Remedy and extra balls can
 * alternate until the round's end is asked for or the remedy clock runs out. The round's data
 * lives in GameManager and the views are refreshed from it, while messages report bingos, awards
 * and purchases. Awake builds the message handlers, so it must run before OnEnter subscribes them.
 */
#include "round/GamePanel.h"

#include <algorithm>
#include <cmath>

#include "common/Debuger.h"
#include "engine/Card.h"
#include "engine/GameManager.h"
#include "engine/RoundRules.h"
#include "record/RecordManager.h"
#include "round/BingoAnim.h"
#include "round/GamePanelStatics.h"
#include "round/LC_Ball.h"
#include "round/LC_Card.h"
#include "round/LC_Cell.h"
#include "runtime/core/Animator.h"
#include "runtime/core/Clock.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "shell/ObjectPool.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"
#include "shell/guide/GuideManager.h"
#include "shop/IAP.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

using State = FSM_State;
using Process = FSM_StateProcess;

double Now() {
    return rt::GetClock().RealtimeSinceStartup();
}

void PlaySound(const char* name) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->TryPlayEffect(name);
}

void PlayClick() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->TryPlayClickEffect();
}

void SetActive(const rt::ObjectHandle& handle, bool active) {
    UT_Helper::SetActive(handle.Get(), active);
}

// The egg shakes a little every time a coin or a chip lands in it.
constexpr float kEggShakeSeconds = 1.0f;
constexpr float kEggShakeStrength = 0.05f;
constexpr int kEggShakeVibrato = 8;
constexpr float kEggShakeRandomness = 90;

// A tutorial step over the round holds it as a panel above it does: the player reads and taps
// the step while no ball comes and no remedy second goes.
bool HeldByTutorial() {
    // With no guide manager the answer is false, so a round without a tutorial runs freely.
    const GuideManager* guide = GuideManager::Instance();
    return guide && guide->MaskShown();
}

// A countdown mark starts at this multiple of its size and shrinks to 1 within
// kCountDownMarkSeconds.
constexpr float kCountDownMarkScale = 4;
constexpr float kCountDownMarkSeconds = 0.4f;

}  // namespace

// ---- panel life ---------------------------------------------------------------------------------

void GamePanel::Awake() {
    // The handlers capture a Ref instead of this and look the panel up when a message comes, so a
    // message for a panel that is gone does nothing. They are kept as members so that Subscribe
    // can pass the same ones when it adds and when it removes them.
    const rt::Ref<GamePanel> self(this);
    onCheckBingo_ = DelMessageDelivery([self](const KeyValuesUpdate& kv) {
        if (GamePanel* panel = self.Get()) panel->OnCheckBingo(kv);
    });
    onGotAward_ = DelMessageDelivery([self](const KeyValuesUpdate& kv) {
        if (GamePanel* panel = self.Get()) panel->OnGotAward(kv);
    });
    onGoldenEggGotAward_ = DelMessageDelivery([self](const KeyValuesUpdate& kv) {
        if (GamePanel* panel = self.Get()) panel->OnGoldenEggGotAward(kv);
    });
    onFreshLeftBallInfo_ = DelMessageDelivery([self](const KeyValuesUpdate& kv) {
        if (GamePanel* panel = self.Get()) panel->OnFreshLeftBallInfo(kv);
    });
    onInAppPurchase_ = DelMessageDelivery([self](const KeyValuesUpdate& kv) {
        if (GamePanel* panel = self.Get()) panel->OnInAppPurchase(kv);
    });
}

void GamePanel::Subscribe(bool on) {
    // A repeated call with the same value stops here, so the handlers are not added twice and a
    // message is not handled twice.
    if (on == subscribed_) return;
    subscribed_ = on;
    const std::pair<const char*, const DelMessageDelivery*> handlers[] = {
        {SysDefine::MsgType_CheckBingo, &onCheckBingo_},
        {SysDefine::MsgType_GotAward, &onGotAward_},
        {SysDefine::MsgType_GoldenEggGotAward, &onGoldenEggGotAward_},
        {SysDefine::MsgType_FreshLeftBallInfo, &onFreshLeftBallInfo_},
        {SysDefine::MsgType_InAppPurchase, &onInAppPurchase_},
    };
    for (const auto& [type, handler] : handlers) {
        if (on) {
            MessageCenter::AddMsgListener(type, *handler);
        } else {
            MessageCenter::RemoveMsgListener(type, *handler);
        }
    }
}

void GamePanel::OnEnter() {
    BasePanel::OnEnter();
    // OnExit leaves the alpha at 0, so a panel that is entered again has to be made visible here.
    if (rt::CanvasGroup* group = uiCanvasGroup.Get()) group->SetAlpha(1);
    SetTouchable(true);
    Subscribe(true);
    UT_Helper::ClearMemory();
    // What the round's start counts goes to the day and the week it starts in.
    RecordManager::Instance().CheckTaskLife();
    RoundRules::CountRoundEntered(GameManager::Instance(), RecordManager::Instance());
}

void GamePanel::Start() {
    // The layout itself supplies the positions for later moves: the first sub-board's x is the
    // shown place and the second one's x the hidden place. They are read before StartPrepare,
    // which already calls ShowPowerupsBoard.
    if (rt::GameObject* status = uiTransStatus.Get()) {
        statusShowPosition_ = status->Transform().LocalPosition();
    }
    if (rt::GameObject* board = m_uiTransStatusSubBoard[0].Get()) {
        subBoardShowX_ = board->Transform().LocalPosition().x;
    }
    if (rt::GameObject* board = m_uiTransStatusSubBoard[1].Get()) {
        subBoardHideX_ = board->Transform().LocalPosition().x;
    }
    if (rt::GameObject* rocket = uiTransRocket.Get())
        rocketStart_ = rocket->Transform().LocalPosition();
    GamePanelStatics& statics = GamePanelStatics::Get();
    statics.flyLayer = uiTransFlyLayer;
    // The first state is set directly and its start called by hand. FSM_Start would not do here
    // once _currentState holds this state, because it returns at once when the goal is the current
    // state.
    _currentState = State::CS_STATE_PREPARE;
    StartPrepare();
    // The first ball's interval is measured from this moment, so the time spent in the opening and
    // the countdown counts towards it.
    _lastHatchTime = Now();
    // The aim point is preferred when the layout has one, then the egg itself; with neither,
    // m_eggPos keeps the value it had.
    if (rt::GameObject* aim = uiTransEggAim.Get() ? uiTransEggAim.Get() : uiTransEgg.Get()) {
        statics.m_eggPos = aim->Transform().Position();
    }
    _powerupsBoardStep = 0;
    SetActive(uiTransHatchLighting, false);
    UT_Helper::ChangeSpriteOfImage(uiImgBackground.Get(),
                                   UT_Helper::GetPathOfStageBg(GameManager::Instance().StageIndex));
    // The flag sits in the shared statics and not in the panel. A true value left over from before
    // would stop the remedy clock and block swipes in this round.
    statics.inBuyBallOrRocketStates = false;
}

void GamePanel::OnPause() {
    SetTouchable(false);
    BasePanel::OnPause();
    // particlePaused_ is set only when the effect was really playing, so OnResume does not start
    // one that was idle when the panel was covered.
    if (rt::Animator* particle = uiPowerupsParticle.Get(); particle && particle->IsPlaying()) {
        particle->SetSpeed(0);
        particle->GetGameObject().SetActive(false);
        particlePaused_ = true;
    }
}

void GamePanel::OnResume() {
    // The opening and the countdown keep the cards out of reach whatever covered them.
    SetTouchable(_currentState != State::CS_STATE_PREPARE &&
                 _currentState != State::CS_STATE_COUNTDOWN);
    BasePanel::OnResume();
    if (rt::Animator* particle = uiPowerupsParticle.Get(); particle && particlePaused_) {
        particle->GetGameObject().SetActive(true);
        particle->SetSpeed(1);
        particlePaused_ = false;
    }
}

void GamePanel::OnExit() {
    if (rt::CanvasGroup* group = uiCanvasGroup.Get()) group->SetAlpha(0);
    SetTouchable(false);
    // Listening stops before the pooled views go back, so a late bingo message cannot put a new
    // banner on a card of the closing panel.
    Subscribe(false);
    ReturnPooledViews();
    BasePanel::OnExit();
}

void GamePanel::ReturnPooledViews() {
    ObjectPool* pool = ObjectPool::Instance();
    if (!pool) return;
    // The tray's balls and the banners outlive the round in the pool, for the next one.
    std::vector<rt::GameObject*> pooled;
    for (LC_Ball* ball : TrayBalls()) pooled.push_back(&ball->GetGameObject());
    for (BingoAnim* banner : GetGameObject().GetComponentsInChildren<BingoAnim>(true)) {
        pooled.push_back(&banner->GetGameObject());
    }
    // The objects are gathered first and moved only now, so neither the tray nor the child search
    // is read while its objects change parent. Each is moved under the pool's object to detach it
    // from this panel, and the tray list is cleared afterwards because its balls now belong to the
    // pool.
    for (rt::GameObject* object : pooled) {
        object->SetParent(&pool->GetGameObject());
        pool->Unspawn(*object);
    }
    _onShowBallList.clear();
}

void GamePanel::SetTouchable(bool on) {
    if (rt::CanvasGroup* group = uiCanvasGroup.Get()) {
        group->SetInteractable(on);
        group->SetBlocksRaycasts(on);
    }
}

bool GamePanel::AcceptsSwipe() const {
    // SetTouchable feeds this test through the canvas group, so the opening and the countdown
    // refuse swipes as well, as does a panel without a group.
    const rt::CanvasGroup* group = uiCanvasGroup.Get();
    return group && group->Interactable() && !BeenPause() &&
           !GamePanelStatics::Get().inBuyBallOrRocketStates;
}

void GamePanel::PushAbove(UIPanelType type) {
    UIManager::Instance().PushPanel(type);
    // If this panel is still on top after the push but was paused, there is nothing above it whose
    // closing would resume it. Without this call Update would go on skipping the state machine and
    // the round would stand still.
    if (UIManager::Instance().TopPanel() == this && BeenPause()) OnResume();
}

void GamePanel::Update() {
    // Holding the step does not hold the real-time clock behind the timers. After a long hold the
    // next step finds one overdue interval and draws at most one ball or takes one remedy second,
    // because each timer restarts from the present time and does not catch up.
    if (!BeenPause() && !HeldByTutorial()) FSM_Update();
}

// ---- buttons ------------------------------------------------------------------------------------

void GamePanel::OnClickOption() {
    PlayClick();
    PushAbove(UIPanelType::Option);
}

void GamePanel::OnClickEgg() {
    PlayClick();
    PushAbove(UIPanelType::SmashEgg);
}

void GamePanel::ToMeshEggUI() {
    OnClickEgg();
}

void GamePanel::OnClickEndGame() {
    UIManager& panels = UIManager::Instance();
    // The pop has to come first, so that the lobby takes the round's place instead of being
    // stacked above it.
    panels.PopPanel();
    panels.PushPanel(UIPanelType::Lobby);
}

void GamePanel::OnclickRemedyTimeLeft() {
    PlayClick();
    EndRound();
}

// ---- state machine ------------------------------------------------------------------------------

void GamePanel::RequestState(FSM_State next) {
    // This only notes the wish; the change happens in FSM_Update once the running state's step
    // allows it. A request for the current state is dropped, since it would mean no change.
    if (next != _currentState && next != _nextState) _nextState = next;
}

void GamePanel::FSM_Update() {
    Process result = Process::PROCESS_HOLD;
    switch (_currentState) {
        case State::CS_STATE_NONE:
        case State::CS_STATE_SUMMARY:
            // These two states have no step of their own and wait for a request. After the remedy
            // has led to the summary, _nextState still names the summary, so FSM_Start returns
            // without doing anything until something else is requested.
            if (_nextState != State::CS_STATE_NONE) FSM_Start(_nextState);
            return;
        case State::CS_STATE_PREPARE:
            if (m_bFlyingComplete) {
                RequestState(State::CS_STATE_COUNTDOWN);
                result = Process::PROCESS_CANFINISH;
            }
            break;
        case State::CS_STATE_COUNTDOWN:
            result = UpdateCountDown();
            break;
        case State::CS_STATE_OPERATION:
            result = UpdateOperation();
            break;
        case State::CS_STATE_OPERATION_EXTRABALL:
            result = UpdateExtraBallOperation();
            break;
        case State::CS_STATE_REMEDY:
            result = UpdateRemedy();
            break;
    }
    // _nextState is not cleared after a change; it then equals _currentState, which this test
    // treats as no request. A step can therefore answer PROCESS_CANFINISH without a new request
    // and simply stay.
    const bool leave = result == Process::PROCESS_FINISH ||
                       (result == Process::PROCESS_CANFINISH &&
                        _nextState != State::CS_STATE_NONE && _nextState != _currentState);
    if (leave) {
        FSM_End(_currentState);
        FSM_Start(_nextState);
    }
}

void GamePanel::FSM_End(FSM_State state) {
    // The countdown is the one state with something to undo: its marks are hidden and the cards,
    // closed since the opening, can be tapped from here on.
    if (state != State::CS_STATE_COUNTDOWN) return;
    SetActive(uiTransCountDown, false);
    SetTouchable(true);
}

void GamePanel::FSM_Start(FSM_State goal) {
    if (goal == _currentState) return;
    _currentState = goal;
    switch (goal) {
        case State::CS_STATE_PREPARE:
            StartPrepare();
            break;
        case State::CS_STATE_COUNTDOWN:
            StartCountDown();
            break;
        case State::CS_STATE_OPERATION_EXTRABALL:
            StartExtraBallOperation();
            break;
        case State::CS_STATE_REMEDY:
            StartRemedy();
            break;
        // The timed draw and the summary need no setup here; UpdateOperation reads the balls left
        // from GameManager at every step.
        default:
            break;
    }
}

void GamePanel::StartPrepare() {
    SetTouchable(false);
    GameManager& round = GameManager::Instance();
    // The round's data is prepared before any view is filled, because the cards, the waiting
    // powerups and the ball count below are read from it.
    round.ComputeDataCtrlProp();
    round.InitPlanBallData();

    for (int32_t i = 0; i < static_cast<int32_t>(uiCardArray.size()); ++i) {
        LC_Card* card = uiCardArray[static_cast<size_t>(i)].Get();
        if (!card) continue;
        card->Index = i;
        // With a PlayCardNum of 2, cards 0 and 1 stay and the others are switched off. The
        // background is switched separately, as it need not be a child of its card.
        const bool active = i < round.PlayCardNum;
        card->GetGameObject().SetActive(active);
        SetActive(card->uiBg, active);
    }
    if (round.PlayCardNum == 1) {
        if (LC_Card* card = uiCardArray[0].Get()) {
            for (rt::GameObject* object : {&card->GetGameObject(), card->uiBg.Get()}) {
                // A background is centred only when it shares the card's parent. If it were a
                // child of the card, it would move along with it, and an x of 0 would be measured
                // from the card instead.
                if (!object || object->Parent() != card->GetGameObject().Parent()) continue;
                rt::Vec3 centred = object->Transform().LocalPosition();
                centred.x = 0;
                object->Transform().SetLocalPosition(centred);
            }
        }
    }
    InitCardPages();
    for (int32_t i = 0; i < round.PlayCardNum && i < static_cast<int32_t>(uiCardArray.size());
         ++i) {
        if (LC_Card* card = uiCardArray[static_cast<size_t>(i)].Get()) card->FreshWithData();
    }

    SubStatusBord_FreshScore("");
    FreshCalledNumbers();

    SetActive(uiTransNoPowerupsNote, round.GetWaitingPowerups() == ObjectType::None);
    ShowPowerupsBoard(true);
    SetActive(uiTransRemedy, false);
    if (rt::Text* text = uiTextBallLeft.Get())
        text->SetText(std::to_string(round.HatchBallLeftNum));

    // The counter and the target are settled before StartFly hands out the callback, so a flight
    // that ends at once is measured against the right target. Only the first page's cards set the
    // target: if two of them wait for 3 and 2 cells, it is 5 and the fifth finished flight ends
    // the opening.
    m_bFlyingComplete = false;
    m_flyObjCounter = 0;
    m_flyObjNum = 0;
    for (int32_t c = 0; c < std::min<int32_t>(round.PlayCardNum, _cardNumPerPage); ++c) {
        m_flyObjNum += round.GetWaitFlyCellNumber(c);
    }
    // Nothing to wait for means the opening is over; a finished flight of any card counts.
    if (m_flyObjNum <= 0) m_bFlyingComplete = true;
    const rt::Vec3 start = PowerupsBoardPosition();
    const rt::Ref<GamePanel> self(this);
    const std::function<void()> onFlown = [self] {
        if (GamePanel* panel = self.Get()) panel->FlyingOnComplete();
    };
    for (int32_t i = 0; i < round.PlayCardNum && i < static_cast<int32_t>(uiCardArray.size());
         ++i) {
        if (LC_Card* card = uiCardArray[static_cast<size_t>(i)].Get())
            card->StartFly(start, onFlown);
    }

    // The remedy clock is filled here and StartRemedy does not refill it, so a second remedy after
    // extra balls takes up the count where it stands.
    _leftTimeCounter = GameManager::RemedyTime;
    // A round that carries powerups counts as one use for the day and one for the week, however
    // many of them come into play.
    if (round.GetWaitingPowerups() != ObjectType::None) {
        CashAsset& wallet = RecordManager::Instance().GetCashAsset();
        wallet.SetToday_UsePowerups(wallet.Today_UsePowerups() + 1);
        wallet.SetWeek_UsePowerups(wallet.Week_UsePowerups() + 1);
    }
}

void GamePanel::FlyingOnComplete() {
    ++m_flyObjCounter;
    // Flights start on the other pages' cards too but are not part of the target, so the counter
    // can pass it; hence the test is not for equality.
    if (m_flyObjCounter >= m_flyObjNum) m_bFlyingComplete = true;
}

void GamePanel::StartCountDown() {
    _countDownStep = 0;
    // With 0 as the last time, the whole time since start-up counts as elapsed, so the first mark
    // normally shows at the first step without a wait.
    _lastCountDownTime = 0;
    SetActive(uiTransCountDown, true);
    for (const rt::ObjectHandle& mark : uiTransCountDownStep) SetActive(mark, false);
    SetTouchable(false);
    PlaySound(SysDefine::Audio_CountDown);
}

FSM_StateProcess GamePanel::UpdateCountDown() {
    const double now = Now();
    if (now - _lastCountDownTime <= _countDownIntervalTime) return Process::PROCESS_HOLD;
    _lastCountDownTime = now;
    // If CountDownStepMax is 4, ticks 0 to 3 each show a mark, tick 4 changes nothing and tick 5
    // leaves. The last mark therefore stands for two intervals before the draw begins.
    if (_countDownStep > CountDownStepMax) {
        RequestState(State::CS_STATE_OPERATION);
        return Process::PROCESS_CANFINISH;
    }
    // The marks show in the order 2, 1, 0, 3 (three, two, one, go).
    constexpr int32_t kShownAtStep[] = {2, 1, 0, 3};
    // This bound also guards the table above, which has four entries. A larger CountDownStepMax
    // needs more entries there and more marks in uiTransCountDownStep.
    if (_countDownStep < CountDownStepMax) {
        const int32_t shown = kShownAtStep[_countDownStep];
        for (int32_t m = 0; m < CountDownStepMax; ++m) {
            SetActive(uiTransCountDownStep[static_cast<size_t>(m)], m == shown);
        }
        if (rt::GameObject* mark = uiTransCountDownStep[static_cast<size_t>(shown)].Get()) {
            mark->Transform().SetLocalScale({kCountDownMarkScale, kCountDownMarkScale, 1});
            rt::DOScale(mark->Transform(), 1.0f, kCountDownMarkSeconds);
        }
    }
    ++_countDownStep;
    return Process::PROCESS_HOLD;
}

FSM_StateProcess GamePanel::UpdateOperation() {
    GameManager& round = GameManager::Instance();
    // The balls left are dropped as well as the draw ended. Otherwise UpdateRemedy, which goes
    // back to drawing while balls are left, would send the round to the extra ball state.
    if (round.LockBingoLimitAll) {
        round.HatchBallLeftNum = 0;
    } else if (round.HatchBallLeftNum > 0) {
        Ball_HatchUpdate();
        return Process::PROCESS_HOLD;
    }
    RequestState(State::CS_STATE_REMEDY);
    return Process::PROCESS_CANFINISH;
}

void GamePanel::StartExtraBallOperation() {
    // New balls to daub: an end asked for before they came is asked again on the clock.
    summaryWanted_ = false;
    SetActive(uiTransNoPowerupsNote,
              GameManager::Instance().GetWaitingPowerups() == ObjectType::None);
    ShowPowerupsBoard(true);
    SetActive(uiTransRemedy, false);
    SetActive(uiBtnBuyRocket, false);
}

FSM_StateProcess GamePanel::UpdateExtraBallOperation() {
    if (GameManager::Instance().HatchBallLeftNum > 0) {
        Ball_HatchUpdate();
        return Process::PROCESS_HOLD;
    }
    RequestState(State::CS_STATE_REMEDY);
    return Process::PROCESS_CANFINISH;
}

void GamePanel::Ball_HatchUpdate() {
    const double now = Now();
    // The step runs every frame, and this test spaces the balls out. The interval is read afresh
    // each time, so a change to it applies from the next ball.
    if (RecordManager::Instance().HatchIntervalTime() > now - _lastHatchTime) return;
    _lastHatchTime = now;
    GameManager& round = GameManager::Instance();
    const int32_t number = round.HatchBallData();
    // Zero or less means that no ball came. The interval has been restarted already, so the next
    // try comes a full interval later and not in the next frame.
    if (number <= 0) return;
    Ball_Hatch(number);
    if (rt::Text* text = uiTextBallLeft.Get())
        text->SetText(std::to_string(round.HatchBallLeftNum));
    AutoClickExtraCard();
    PowerupsBoard_Update();
}

void GamePanel::StartRemedy() {
    ShowPowerupsBoard(false);
    SetActive(uiTransRemedy, true);
    ShowRemedyTime();
    // The rocket button stays hidden unless the branch below finds a reason to offer it. With
    // LockBingoLimitAll set, nothing is offered and the owed purchases are not applied here.
    bool offerRocket = false;
    if (!GameManager::Instance().LockBingoLimitAll) {
        // Extra balls or a rocket paid for and not yet applied come into play first, and are
        // then not offered again.
        ApplyOwedPurchases();
        // A round that has had its extra balls skips this offer, also when it comes back from
        // drawing them.
        if (!_buyExtraBallYet && !_buyExtraBallClick) Ball_HatchExtra();
        if (!_buyRocketYet) {
            StatusMove(false);
            offerRocket = true;
        }
    }
    SetActive(uiBtnBuyRocket, offerRocket);
}

void GamePanel::ShowRemedyTime() {
    if (rt::Text* text = uiTextRemedyTime.Get()) {
        const std::string seconds = std::to_string(_leftTimeCounter);
        // A single digit is padded, so 7 shows as "00:07" and 12 as "00:12". The minutes are fixed
        // text, which fits counts from 0 to 59.
        text->SetText("00:" + (seconds.size() < 2 ? "0" + seconds : seconds));
    }
}

FSM_StateProcess GamePanel::UpdateRemedy() {
    // Bought balls are checked before the end of the round and before the clock, so a purchase is
    // played even if the end was asked for in the meantime. Setting _buyExtraBallYet makes this
    // branch run once per round.
    if (_buyExtraBallClick && !_buyExtraBallYet) {
        _buyExtraBallYet = true;
        RequestState(State::CS_STATE_OPERATION_EXTRABALL);
        return Process::PROCESS_CANFINISH;
    }
    if (summaryWanted_) {
        // The end came while a purchase was still landing; the clock stands until it has.
        if (PurchaseStillLanding()) return Process::PROCESS_HOLD;
        // The change of state follows in the same FSM_Update, after which this step no longer
        // runs, so ToSummary is not repeated from here.
        RequestState(State::CS_STATE_SUMMARY);
        ToSummary();
        return Process::PROCESS_CANFINISH;
    }
    const double now = Now();
    // StartRemedy does not touch _lastRemedyTime, so after more than a second away from this state
    // the first step ticks at once. While a ball or rocket purchase is under way the tick still
    // passes but takes no second.
    if (now - _lastRemedyTime > 1.0) {
        _lastRemedyTime = now;
        if (GamePanelStatics::Get().inBuyBallOrRocketStates) {
            Debuger::Log("Keep Time ");
        } else {
            --_leftTimeCounter;
        }
        ShowRemedyTime();
        if (_leftTimeCounter <= 0) {
            EndRound();
            // If EndRound has left summaryWanted_ set, the end still has to wait, and the branch
            // above completes it in a later step. Otherwise the state changes right away.
            if (summaryWanted_) return Process::PROCESS_HOLD;
            RequestState(State::CS_STATE_SUMMARY);
            return Process::PROCESS_CANFINISH;
        }
    }
    // Balls added while the clock was running lead back to the draw, and StartRemedy runs again
    // when they are gone.
    if (GameManager::Instance().HatchBallLeftNum > 0) {
        RequestState(State::CS_STATE_OPERATION_EXTRABALL);
        return Process::PROCESS_CANFINISH;
    }
    return Process::PROCESS_HOLD;
}

// ---- messages -----------------------------------------------------------------------------------

void GamePanel::OnCheckBingo(const KeyValuesUpdate& kv) {
    // The pair carries the card index in x and the bingo count in y, so (2, 3) means three bingos
    // on card 2. A message with another kind of value is ignored.
    if (!std::holds_alternative<FloatPair>(kv.Values())) return;
    const FloatPair pair = kv.Pair();
    const auto index = static_cast<int32_t>(pair.x);
    const auto count = static_cast<int32_t>(pair.y);
    GameManager& round = GameManager::Instance();
    if (kv.Key() == SysDefine::MsgInfo_CheckBingo_New) {
        const bool inPlay = _currentState == State::CS_STATE_OPERATION ||
                            _currentState == State::CS_STATE_OPERATION_EXTRABALL ||
                            _currentState == State::CS_STATE_REMEDY;
        // The sixth card sits on the page that plays itself: its bingos count without a show.
        const bool shown = index != 5 && index != 6 && inPlay;
        if (shown && index >= 0 && index < static_cast<int32_t>(uiCardArray.size())) {
            if (LC_Card* card = uiCardArray[static_cast<size_t>(index)].Get()) {
                // Below the limit the banner goes back to the pool when it ends; at the limit it
                // stops and stays on the card.
                card->PlayBingoAnim(count, count < GameManager::LimitBingoNum
                                               ? BingoAnimPlayMode::autoDestroy
                                               : BingoAnimPlayMode::justStop);
            }
        }
        // Every active card is refreshed, not only the one named in the message, and this also
        // happens when the banner was not shown.
        for (const auto& ref : uiCardArray) {
            LC_Card* card = ref.Get();
            if (card && card->GetGameObject().ActiveSelf()) card->FreshBingoStatus();
        }
    } else if (kv.Key() == SysDefine::MsgInfo_CheckBingo_Jackpot) {
        // The stage index counts from 1 and the jackpots from 0, so stage 3 accepts jackpot 2.
        UT_Helper::ShowAwardJackpot(RecordManager::Instance().JACKPOT_Accept(round.StageIndex - 1));
        // As in PushAbove, a panel that is on top and still paused has to be resumed by hand.
        if (UIManager::Instance().TopPanel() == this && BeenPause()) OnResume();
    } else if (kv.Key() == SysDefine::MsgInfo_CheckBingo_LockLimit) {
        LC_Card* card = CardView(index);
        if (card && card->GetGameObject().ActiveSelf()) {
            // The lock is read from GameManager and not from the message, whose second number
            // plays no part here.
            card->SetLockBingoLimit(round.IsLockBingoLimit(index));
        }
    }
}

void GamePanel::OnGotAward(const KeyValuesUpdate& kv) {
    SubStatusBord_FreshScore(kv.Key());
}

void GamePanel::OnGoldenEggGotAward(const KeyValuesUpdate& /*kv*/) {
    rt::GameObject* egg = uiTransEgg.Get();
    if (!egg) return;
    // Coins can land faster than a shake lasts. Ending the old shake and resetting the scale makes
    // each new one start from full size, so the egg does not drift away from it.
    rt::KillTweensOf(*egg);
    egg->Transform().SetLocalScale({1, 1, 1});
    rt::DOShakeScale(egg->Transform(), kEggShakeSeconds, kEggShakeStrength, kEggShakeVibrato,
                     kEggShakeRandomness);
}

void GamePanel::OnFreshLeftBallInfo(const KeyValuesUpdate& /*kv*/) {
    if (rt::Text* text = uiTextBallLeft.Get()) {
        text->SetText(std::to_string(GameManager::Instance().HatchBallLeftNum));
    }
}

void GamePanel::OnInAppPurchase(const KeyValuesUpdate& kv) {
    // The store's delivery is owed until a round applies it, so it is applied exactly once;
    // one the round has had already waits for a later round.
    IAP* iap = IAP::Instance();
    if (!iap) return;
    if (kv.Key() == SysDefine::MsgInfo_ExtraBall) {
        // The order of the test matters: TakeOwed is not called once the round has had its extra
        // balls. Asked first, it would take the delivery without anything being done with it.
        if (!_buyExtraBallClick && iap->TakeOwed(IAP::ProductId_extralBalls)) DoBuyExtraBall();
    } else if (kv.Key() == SysDefine::MsgInfo_BuyRocket) {
        if (!_buyRocketYet && iap->TakeOwed(IAP::ProductId_Rocket)) DoBuyRocket();
    }
}

// ---- what the dump shows ------------------------------------------------------------------------

LC_Card* GamePanel::CardView(int32_t index) const {
    // A null result stands for a bad index as well as for an empty slot, so callers have to test
    // it.
    if (index < 0 || index >= static_cast<int32_t>(uiCardArray.size())) return nullptr;
    return uiCardArray[static_cast<size_t>(index)].Get();
}

nlohmann::json GamePanel::DumpRound() const {
    GameManager& round = GameManager::Instance();
    nlohmann::json cards = nlohmann::json::array();
    for (int32_t i = 0; i < round.PlayCardNum && round.IsValidCardIndex(i); ++i) {
        const Card& card = round.m_cardList[static_cast<size_t>(i)];
        nlohmann::json cells = nlohmann::json::array();
        LC_Card* view = CardView(i);
        // Without a view the card is still listed, with an empty cell array, because its lock and
        // bingos come from the round's data.
        for (int32_t q = 0; view && q < LC_Card::kCellCount; ++q) {
            const LC_Cell* cellView = view->CellAt(q);
            const Cell* cell = cellView ? cellView->Record() : nullptr;
            // Cells without a record are left out, so a position in the dumped array need not
            // match the cell's index on the card.
            if (!cell) continue;
            cells.push_back({{"number", cell->CellId},
                             {"daubed", cell->Lighten},
                             {"object", ObjectTypeName(cell->ObjType)},
                             {"path", cellView->GetGameObject().Path()}});
        }
        cards.push_back({{"index", i},
                         {"locked", round.IsLockBingoLimit(i)},
                         {"bingos", card.BingoRecord()},
                         {"cells", std::move(cells)}});
    }
    return {{"state", FSM_StateName(_currentState)},
            {"stage", round.StageIndex},
            {"bet", round.BetPerCard},
            {"skin", round.SkinIndex},
            {"ballsLeft", round.HatchBallLeftNum},
            {"drawn", round.m_outBall},
            {"remedySeconds", _leftTimeCounter},
            {"page", _cardPageIndex},
            {"cards", std::move(cards)}};
}

}  // namespace bingo
