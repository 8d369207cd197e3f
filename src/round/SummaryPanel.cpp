/*
 * Runs the round's summary as a payment followed by a replay of it. OnEnter pays the round into
 * the record and keeps the result in paid_, and Start then schedules the whole show as timers and
 * tweens, so OnEnter has to come first. The top bar is told to hold back what is already in the
 * wallet, and each landing releases its share. Treasure boxes run as a loop: Update starts the
 * chest, the chest's animation callbacks send an OpenBox message, and Delegate_GotAward shows the
 * prize and arms the next box. Both ways out go through Leave, which waits for boxes already paid
 * for, lands what is left and empties the panel stack before the next screens are pushed.
 */
#include "round/SummaryPanel.h"

#include <algorithm>

#include "engine/GameManager.h"
#include "platform/ads/Interstitials.h"
#include "record/RecordManager.h"
#include "round/Box.h"
#include "round/PuzzleCardBase.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Registry.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Sequence.h"
#include "runtime/core/Tween.h"
#include "runtime/core/TweenShortcuts.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/CanvasScaler.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/UITweens.h"
#include "shell/ComingScreens.h"
#include "shell/ResourcesManager.h"
#include "shell/SoundManager.h"
#include "shell/TopBar.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"
#include "shell/startup/SDKManager.h"
#include "tables/CSVManager.h"
#include "tables/RandTools.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

// Times of the award show, in seconds from its start.
constexpr float kCountUpSeconds = 1.0f;
// The count-up ends at 1.0, so the full amounts stand still for two seconds before the first icon
// leaves.
constexpr double kFlyStart = 3.0;
// Gap between two icons of one kind. It also sets how long that kind's phase lasts, since the next
// kind starts after count * step.
constexpr double kFlyStep = 0.1;
// Puzzle pieces leave at half the pace of the other icons.
constexpr double kPieceStep = 0.2;
// Counted from the landing of the puzzle pieces, the last kind, not from the start of the show.
constexpr double kWayOutAfter = 2.0;
// The box opening.
constexpr float kPrizeSlideSeconds = 0.5f;
constexpr float kPrizeFadeSeconds = 0.3f;
// Pause between the last prize landing and the overlay closing.
constexpr double kLeaveBoxAfter = 0.8;

// Held in the global registry instead of the panel, so the count carries over from one summary to
// the next.
struct SummaryCounters {
    int32_t continueTwice = 0;
};

// The landing order of the payment; index into landed_.
size_t LandingSlot(ObjectType kind) {
    // Puzzles take the default slot, 3. A further kind passed here would share that slot and its
    // landed mark, and landed_ has room for just these four.
    switch (kind) {
        case ObjectType::EXP:
            return 0;
        case ObjectType::Coin:
            return 1;
        case ObjectType::Chips:
            return 2;
        default:
            return 3;
    }
}

void Click() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
}

// Where an object's middle is on the canvas, with the canvas laid out first (a headless run
// lays it out only when it draws or takes a tap).
rt::Vec3 CanvasPositionOf(rt::GameObject* object) {
    // With no engine the object's own position stands in, and a null object gives the origin, so
    // callers can pass an unresolved holder.
    rt::Engine* engine = object ? object->GetScene().GetEngine() : nullptr;
    if (!engine) return object ? object->Transform().Position() : rt::Vec3{};
    const rt::Vec2 centre = engine->Events().CanvasCenterOf(*object);
    return {centre.x, centre.y, 0};
}

}  // namespace

int32_t& SummaryPanel::continueTwice() {
    return rt::Registry::Global().Get<SummaryCounters>().continueTwice;
}

// ---- Life -------------------------------------------------------------------------------------

void SummaryPanel::Awake() {
    // The handler is kept in a member because adding and removing the listener both need it. It
    // captures this, so it has to be unregistered before the panel goes away.
    openBoxHandler_ =
        DelMessageDelivery([this](const KeyValuesUpdate& kv) { Delegate_GotAward(kv); });
}

void SummaryPanel::OnDestroy() {
    StopListening();
}

// Called from both OnExit and OnDestroy; listening_ turns the second call into a no-op and lets a
// later OnEnter register again.
void SummaryPanel::StopListening() {
    if (listening_) MessageCenter::RemoveMsgListener(SysDefine::MsgType_OpenBox, openBoxHandler_);
    listening_ = false;
}

// Switches clicks and raycast blocking together, so a paused panel neither reacts nor swallows
// taps. The canvas group is looked up on first use and cached.
void SummaryPanel::SetInput(bool on) {
    if (!canvasGroup_) {
        canvasGroup_ = rt::Ref<rt::CanvasGroup>(GetGameObject().GetComponent<rt::CanvasGroup>());
    }
    if (rt::CanvasGroup* group = canvasGroup_.Get()) {
        group->SetInteractable(on);
        group->SetBlocksRaycasts(on);
    }
}

void SummaryPanel::OnEnter() {
    BasePanel::OnEnter();
    SetInput(true);
    if (!listening_) {
        MessageCenter::AddMsgListener(SysDefine::MsgType_OpenBox, openBoxHandler_);
        listening_ = true;
    }
    UT_Helper::SetActive(functionButtons.Get(), false);

    GameManager& round = GameManager::Instance();
    RecordManager& record = RecordManager::Instance();
    CashAsset& wallet = record.GetCashAsset();
    // The round counts in the day and the week it ends in.
    record.CheckTaskLife();
    // Raised before the goals are checked further down, so this round is already in both counts by
    // then.
    wallet.SetToday_PlayRoundsOfBingo(wallet.Today_PlayRoundsOfBingo() + 1);
    wallet.SetWeek_PlayRoundsOfBingo(wallet.Week_PlayRoundsOfBingo() + 1);
    _stageIndex = round.StageIndex;
    // Copied because the show, the box button and the box opening all work from this count after
    // the payment.
    _gotBox = round.GotBox();
    // The moment the round's winnings are committed: everything is paid and written here, so a
    // kill during the show below neither loses the round nor pays it twice.
    paid_ = RoundPayout::PayRound(round, record);
    // Then the goals the round reached: paid and written with their marks, their screens
    // queued. A kill between the two writes leaves a reached goal unmarked, paid next time.
    record.CheckTaskProcess();
    _expAward = paid_.amounts.exp;
    _coinAward = paid_.amounts.coin;
    _chipsAward = paid_.amounts.chips;
    UT_Helper::ChangeSpriteOfImage(uiImageBackground.Get(),
                                   UT_Helper::GetPathOfStageBg(_stageIndex));
}

void SummaryPanel::Start() {
    StartAwardShow();
}

// The award queue is polled each frame, but the panel keeps it paused during the show and while
// boxes are being opened, so its screens don't cut into either.
void SummaryPanel::Update() {
    RecordManager::Instance().CheckOperationQueue();
    if (_openBox) UpdateBoxOpening();
}

void SummaryPanel::OnPause() {
    SetInput(false);
    BasePanel::OnPause();
}

// Can hide the box button but doesn't bring it back: that is left to ShowOver and OnClickReturn,
// which know whether the show is over and whether the overlay is closed.
void SummaryPanel::OnResume() {
    SetInput(true);
    if (GameManager::Instance().BoxOpenYet || _gotBox <= 0) {
        UT_Helper::SetActive(boxButton.Get(), false);
    }
    BasePanel::OnResume();
}

// Lifts the queue pause as well, since the panel may leave in the middle of a show or a box
// opening, and a pause left behind would outlive it.
void SummaryPanel::OnExit() {
    StopListening();
    SetInput(false);
    RecordManager& record = RecordManager::Instance();
    record.WriteRecord();
    record.WriteConfig();
    record.SetOperationQueuePause(false);
    BasePanel::OnExit();
}

TopBar* SummaryPanel::GetTopBar() const {
    return topBar.Get();
}

// ---- The four amounts -------------------------------------------------------------------------

void SummaryPanel::SetExp(int32_t value) {
    // Runs on every tween step. The number is stored even with no text wired, because DumpState
    // reports it as the shown value. Values must not be negative: the cast to uint64_t would turn
    // -1 into a huge number.
    _exp = value;
    if (rt::Text* text = uiTextExp.Get())
        text->SetText(UT_Helper::FormatThousands(static_cast<uint64_t>(value)));
}

void SummaryPanel::SetCoin(int32_t value) {
    _coin = value;
    if (rt::Text* text = uiTextCoin.Get())
        text->SetText(UT_Helper::FormatThousands(static_cast<uint64_t>(value)));
}

void SummaryPanel::SetChips(int32_t value) {
    _chips = value;
    if (rt::Text* text = uiTextChips.Get())
        text->SetText(UT_Helper::FormatThousands(static_cast<uint64_t>(value)));
}

void SummaryPanel::SetPuzzles(int32_t value) {
    _puzzles = value;
    if (rt::Text* text = uiTextPuzzles.Get()) text->SetText(std::to_string(value));
}

// ---- The award show ---------------------------------------------------------------------------

void SummaryPanel::StartAwardShow() {
    // Starting point for the minimum gap that UpdateBoxOpening checks before it plays the chest.
    _lastUpdateTime = rt::GetClock().RealtimeSinceStartup();
    if (rt::GameObject* holder = topBarHolder.Get()) {
        topBar = rt::Ref<TopBar>(TopBar::Attach(*holder, TopBarType::Setting));
    }
    // The bar shows the wallet as it was; each kind counts up as it lands.
    if (TopBar* bar = topBar.Get()) {
        // Experience is held back as a plain 1, whatever the amount, and DoGiveAward releases the
        // same 1. With no experience won, both sides skip it, so hold and release stay in balance.
        if (_expAward > 0) bar->HoldBack(ObjectType::EXP, 1);
        bar->HoldBack(ObjectType::Coin, static_cast<uint64_t>(_coinAward));
        // One hold, released in two parts: with 4 chips won and a completed puzzle worth 10, 14
        // are held back, 4 return when the chips land and 10 when the pieces do.
        bar->HoldBack(ObjectType::Chips, static_cast<uint64_t>(_chipsAward) + paid_.puzzleAward);
    }
    SetUpPuzzle();
    // Keeps level-up and puzzle screens from covering the show; ShowOver lifts the pause.
    RecordManager::Instance().SetOperationQueuePause(true);
    UT_Helper::SetActive(boxButton.Get(), false);

    const int32_t pieces = paid_.amounts.puzzles;
    // Limits the icons, not the amounts: 300 coins fly as 10 icons, 4 chips as 4.
    const auto icons = [](int32_t amount) { return std::clamp(amount, 0, FlyAwardIconMaxNum); };
    // Each phase begins where the previous one ends, and a kind with nothing won takes no time.
    // With 25 exp, 300 coins, 4 chips and 2 pieces: tx = 3.0 + 1.0 = 4.0, tc = 5.0, th = 5.4, tp =
    // 5.8, and ShowOver comes at 7.8.
    const double tx = kFlyStart + kFlyStep * icons(_expAward);
    const double tc = tx + kFlyStep * icons(_coinAward);
    const double th = tc + kFlyStep * icons(_chipsAward);
    const double tp = th + kPieceStep * icons(pieces);

    // Each amount counts up, then down again while its icons fly.
    const struct {
        ObjectType kind;
        rt::GameObject* holder;
        int32_t amount;
        // The setter that the tweens drive, held as a member pointer so one loop can serve all
        // four kinds.
        void (SummaryPanel::*show)(int32_t);
        double start, end, step;
    } kinds[] = {
        {ObjectType::EXP, expHolder.Get(), _expAward, &SummaryPanel::SetExp, kFlyStart, tx,
         kFlyStep},
        {ObjectType::Coin, coinHolder.Get(), _coinAward, &SummaryPanel::SetCoin, tx, tc, kFlyStep},
        {ObjectType::Chips, chipsHolder.Get(), _chipsAward, &SummaryPanel::SetChips, tc, th,
         kFlyStep},
        {ObjectType::Puzzles, piecesHolder.Get(), pieces, &SummaryPanel::SetPuzzles, th, tp,
         kPieceStep},
    };
    for (const auto& kind : kinds) {
        const auto show = [this, method = kind.show](int value) { (this->*method)(value); };
        rt::FromTo<int>(GetGameObject(), show, 0, kind.amount, kCountUpSeconds);
        // The count-down lasts exactly as long as the kind's phase: 300 coins with 10 icons run
        // down to 0 in 1.0 second, 2 pieces in 0.4. It is created at its start time, after the
        // count-up on the same text has finished.
        UT_Helper::DelayToInvokeDo(
            *this,
            [this, show, from = kind.amount, seconds = static_cast<float>(kind.end - kind.start)] {
                rt::FromTo<int>(GetGameObject(), show, from, 0, seconds);
            },
            kind.start);
        FlyIcons(kind.kind, kind.holder, icons(kind.amount), kind.start, kind.step);
    }

    const GameManager& round = GameManager::Instance();
    // Halving the phase ends puts these texts between 1.5 and 3.0 seconds: after the count-up is
    // done and no later than the first icon leaves.
    if (round.GotDoubleXp > 0) Rise(expHolder.Get(), "double xp", tx / 2);
    if (round.Got2xPayout > 0) {
        Rise(expHolder.Get(), "2x payout", tx / 2);
        Rise(coinHolder.Get(), "2x payout", tc / 2);
        Rise(chipsHolder.Get(), "2x payout", th / 2);
    }

    // Builds one timer callback per kind. Leaving early lands the same kinds through LeaveSteps,
    // and landed_ keeps a kind from being released twice.
    const auto land = [this](ObjectType kind) { return [this, kind] { DoGiveAward(kind); }; };
    UT_Helper::DelayToInvokeDo(*this, land(ObjectType::EXP), tx);
    UT_Helper::DelayToInvokeDo(*this, land(ObjectType::Coin), tc);
    UT_Helper::DelayToInvokeDo(*this, land(ObjectType::Chips), th);
    UT_Helper::DelayToInvokeDo(*this, land(ObjectType::Puzzles), tp);
    UT_Helper::DelayToInvokeDo(
        *this, [this] { ShowOver(); }, tp + kWayOutAfter);
}

void SummaryPanel::SetUpPuzzle() {
    // A stage without a table entry leaves the size at 0, and the panel then shows no puzzle
    // picture.
    if (const CF_StageConfig::DataEntry* stage = CSVManager::StageEntry(_stageIndex)) {
        _puzzleCardSize = stage->iPuzzleSize();
        _puzzleAwardValue = stage->iPuzzleAwardChips();
    }
    if (_puzzleCardSize <= 0) return;
    rt::GameObject* holder = puzzleHolder.Get();
    ResourcesManager* resources = ResourcesManager::GetInstance();
    // The prefab is chosen by puzzle size. Without a holder, a resources manager or the asset,
    // puzzleCard_ stays empty and RefreshPuzzle does nothing.
    rt::GameObject* card =
        holder && resources
            ? resources->LoadAsset(
                  SysDefine::PrefabPath_PuzzleCardPrefix + std::to_string(_puzzleCardSize), false)
            : nullptr;
    if (card) {
        // Parented first, because the local position and scale set next are relative to the
        // holder.
        card->SetParent(holder);
        card->Transform().SetLocalPosition({0, 0, 0});
        card->Transform().SetLocalScale({1, 1, 1});
        puzzleCard_ = rt::Ref<PuzzleCardBase>(card->GetComponent<PuzzleCardBase>());
    }
    // The picture shows the pieces held before this round; the new ones land at their time.
    RefreshPuzzle(paid_.piecesBefore);
    if (rt::Text* text = uiTextPuzzleAward.Get()) text->SetText(std::to_string(_puzzleAwardValue));
}

// Draws whatever piece data it is handed: the pieces from before the round during set-up, the
// wallet's current ones when the new pieces land.
void SummaryPanel::RefreshPuzzle(const std::string& dataStr) {
    if (PuzzleCardBase* card = puzzleCard_.Get()) card->RefreshWithData(dataStr, _stageIndex);
}

void SummaryPanel::FlyIcons(ObjectType kind, rt::GameObject* holder, int32_t count, double start,
                            double step) {
    if (!holder || count <= 0) return;
    if (kind == ObjectType::Puzzles) {
        // The pieces jump, in their holder's space, to the middle of the puzzle picture.
        const rt::Vec3 aim = CanvasPositionOf(puzzleHolder.Get()) - CanvasPositionOf(holder);
        for (int32_t i = 0; i < count; ++i) {
            // Departures are staggered by index: with start 5.4 and step 0.2, two pieces leave at
            // 5.4 and 5.6.
            StartRoutine(UT_Helper::StartLocalFly(*holder, kind, aim, start + step * i));
        }
        return;
    }
    // The other kinds fly in canvas space to their counter in the top bar; without a bar the aim
    // falls back to the origin.
    TopBar* bar = topBar.Get();
    const rt::Vec3 aim = CanvasPositionOf(bar ? bar->AimOf(kind) : nullptr);
    for (int32_t i = 0; i < count; ++i) {
        StartRoutine(UT_Helper::StartFly(*holder, kind, aim, start + step * i));
    }
}

// Keeps a handle instead of the pointer and resolves it when the timer fires, as the holder may be
// gone by then. The words are stored as a bare pointer, so they must outlive the delay; the
// callers pass string literals.
void SummaryPanel::Rise(rt::GameObject* holder, const char* words, double at) {
    const rt::ObjectHandle place = holder ? holder->Handle() : rt::ObjectHandle{};
    UT_Helper::DelayToInvokeDo(
        *this, [place, words] { UT_Helper::AddRiseText(place.Get(), words); }, at);
}

// Updates the display of money OnEnter has already paid; it adds nothing to the wallet itself.
// Reached from the show's timers and, for kinds still in the air, from LeaveSteps.
void SummaryPanel::DoGiveAward(ObjectType kind) {
    bool& landed = landed_[LandingSlot(kind)];
    if (landed) return;
    // Marked before the early returns below, so a kind with nothing to show also counts as landed.
    landed = true;
    TopBar* bar = topBar.Get();
    switch (kind) {
        case ObjectType::EXP:
            if (_expAward <= 0) return;
            if (bar) bar->Release(ObjectType::EXP, 1);
            UT_Helper::SendMessage(SysDefine::MsgType_CashAsset,
                                   SysDefine::MsgInfo_CashAsset_ExpChange, std::string());
            return;
        case ObjectType::Coin:
            if (bar) bar->Release(ObjectType::Coin, static_cast<uint64_t>(_coinAward));
            return;
        case ObjectType::Chips:
            if (bar) bar->Release(ObjectType::Chips, static_cast<uint64_t>(_chipsAward));
            return;
        default:
            // Stages count from 1 and the puzzle data from 0, so stage 1 reads entry 0. The wallet
            // already holds this round's pieces, which makes them appear now.
            RefreshPuzzle(RecordManager::Instance().GetCashAsset().GetPuzzleCardData(
                static_cast<size_t>(_stageIndex - 1)));
            if (!paid_.puzzleCompleted) return;
            // The second part of the chips hold, kept back until the picture is seen to be
            // complete.
            if (bar) bar->Release(ObjectType::Chips, paid_.puzzleAward);
            RecordManager::Instance().QueuePuzzlesAward(paid_.puzzleAward);
            return;
    }
}

void SummaryPanel::ShowOver() {
    RecordManager::Instance().SetOperationQueuePause(false);
    UT_Helper::SetActive(functionButtons.Get(), true);
    // Opens the gate in OnClickBox: until now a click on the box has no effect.
    _animOver = true;
    UT_Helper::SetActive(boxButton.Get(), _gotBox > 0 && !GameManager::Instance().BoxOpenYet);
    if (rt::Text* text = uiTextBoxCount.Get())
        text->SetText(std::string("x").append(std::to_string(_gotBox)));
}

// ---- Treasure boxes ---------------------------------------------------------------------------

void SummaryPanel::OnClickBox() {
    if (!_animOver || _openBox) return;
    Click();
    EnterBoxOpening();
}

void SummaryPanel::EnterBoxOpening() {
    _openBox = true;
    // Paused again for the time the overlay is open; LeaveBoxOpening lifts it.
    RecordManager::Instance().SetOperationQueuePause(true);
    UT_Helper::SetActive(boxOverlay.Get(), true);
    UT_Helper::SetActive(boxButton.Get(), false);
    UT_Helper::AddRiseKeyWithNum(riseKeyHolder.Get(),
                                 std::string("-").append(std::to_string(_gotBox)));
    UT_Helper::SetActive(finalAward.Get(), false);
    if (rt::Image* icon = uiImageFlyIcon.Get()) icon->GetGameObject().SetActive(false);
    if (rt::Text* text = uiTextKeyCount.Get())
        text->SetText(std::string("x").append(std::to_string(_gotBox)));
    // Must be 0 before OnClickOpen runs below, since that refuses to start while boxes are
    // waiting.
    _waitOpenBoxNum = 0;
    _bReady = false;
    // Taken while the plate is at rest, before any prize moves it off screen. Every prize icon of
    // this opening starts from here.
    _flyFromPos = CanvasPositionOf(finalAward.Get());
    UT_Helper::SetActive(openButton.Get(), true);
    UT_Helper::SetActive(returnButton.Get(), true);
    // Tries to open at once. If the keys don't suffice, the open and return buttons shown above
    // stay up, so the player can try again after the shop or go back.
    OnClickOpen();
}

void SummaryPanel::OnClickOpen() {
    if (!_openBox || _waitOpenBoxNum > 0) return;
    RecordManager& record = RecordManager::Instance();
    CashAsset& wallet = record.GetCashAsset();
    // All boxes open together at one key each: three boxes need three keys. On failure the method
    // returns before any prize is drawn.
    if (!wallet.TryUseKeys(static_cast<uint64_t>(_gotBox))) {
        PushPanelOrTellComing(UIPanelType::KeysShop);
        return;
    }
    // The prizes are drawn and paid with the keys, in one write; the boxes then only show them.
    uint64_t coins = 0;
    uint64_t chips = 0;
    prizes_.clear();
    // Sums up the payment while the queue keeps the single prizes in opening order. Draws of 150
    // coins, 3 chips and 2 chips give coins = 150, chips = 5 and three entries.
    for (int32_t i = 0; i < _gotBox; ++i) {
        BoxPrize prize;
        prize.coin = RandTools::Range(0, 3) == 0;
        prize.amount = prize.coin ? RandTools::Range(100, 301) : RandTools::Range(2, 4);
        (prize.coin ? coins : chips) += static_cast<uint64_t>(prize.amount);
        prizes_.push_back(prize);
    }
    wallet.AddCoin(coins);
    wallet.AddChips(chips);
    if (TopBar* bar = topBar.Get()) {
        // The wallet already has the sums, so the bar holds them back and each prize releases its
        // own amount as it lands. The releases add up to exactly what is held here.
        bar->HoldBack(ObjectType::Coin, coins);
        bar->HoldBack(ObjectType::Chips, chips);
    }
    record.SaveAwards();
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->TryPlayEffect(SysDefine::Audio_OpenChest);
    }
    // Arms UpdateBoxOpening, which plays the first chest on a coming frame.
    _bReady = true;
    _waitOpenBoxNum = _gotBox;
    // With the keys spent, both buttons stay hidden so the opening runs through to the last prize.
    UT_Helper::SetActive(openButton.Get(), false);
    UT_Helper::SetActive(returnButton.Get(), false);
}

// Starts one chest at a time. Clearing _bReady blocks the next one until the current prize has
// landed, and _flyUpdateDuration sets a minimum gap between two starts, which matters mainly when
// a prize is released without its animation.
void SummaryPanel::UpdateBoxOpening() {
    const double now = rt::GetClock().RealtimeSinceStartup();
    if (!_bReady || now - _lastUpdateTime <= _flyUpdateDuration || _waitOpenBoxNum <= 0) return;
    _bReady = false;
    _lastUpdateTime = now;
    if (Box* chest = box.Get()) chest->PlayOpenAnim();
}

// Looks at the front prize without removing it, to pick the coin or chips animation. That
// animation's end sends the message that leads to Delegate_GotAward, where the prize is taken off
// the queue.
void SummaryPanel::CB_OpenAnimComplete() {
    if (prizes_.empty()) return;
    if (Box* chest = box.Get()) chest->PlayGotAnim(prizes_.front().coin);
}

void SummaryPanel::CB_GotAnimComplete_Coin() {
    if (prizes_.empty()) return;
    UT_Helper::SendMessage(SysDefine::MsgType_OpenBox, SysDefine::MsgInfo_OpenBox_GotCoin,
                           prizes_.front().amount);
}

void SummaryPanel::CB_GotAnimComplete_Chips() {
    if (prizes_.empty()) return;
    UT_Helper::SendMessage(SysDefine::MsgType_OpenBox, SysDefine::MsgInfo_OpenBox_GotChips,
                           prizes_.front().amount);
}

// Uses the message for its kind alone; the amount shown and released comes from the queued prize,
// so it matches what was paid.
void SummaryPanel::Delegate_GotAward(const KeyValuesUpdate& kv) {
    const bool coin = kv.Key() == SysDefine::MsgInfo_OpenBox_GotCoin;
    if (!coin && kv.Key() != SysDefine::MsgInfo_OpenBox_GotChips) return;
    // Only the prize of the box being opened shows; it was paid with the keys.
    if (prizes_.empty() || prizes_.front().coin != coin) return;
    // Copied, not referenced, because pop_front destroys the element.
    const BoxPrize prize = prizes_.front();
    prizes_.pop_front();
    const ObjectType kind = coin ? ObjectType::Coin : ObjectType::Chips;

    rt::GameObject* plate = finalAward.Get();
    rt::Image* icon = uiImageFlyIcon.Get();
    // Without the plate or the icon there is nothing to animate, but the amount must still be
    // released and the count lowered, or the remaining boxes would never open.
    if (!plate || !icon) {
        if (TopBar* bar = topBar.Get()) bar->Release(kind, static_cast<uint64_t>(prize.amount));
        if (--_waitOpenBoxNum > 0) {
            _bReady = true;
        } else {
            FinishBoxOpening();
        }
        return;
    }
    UT_Helper::ChangeSpriteOfImage(uiImageFinalAward.Get(), UT_Helper::GetPathOfObject(kind));
    if (rt::Text* text = uiTextFinalAward.Get()) {
        text->SetText(UT_Helper::FormatThousands(static_cast<uint64_t>(prize.amount)));
    }
    plate->SetActive(true);
    rt::RectTransform& placeTransform = plate->Transform();
    // Remembers where the plate rests before it is placed beyond the right edge. The slide brings
    // it back there before the next box is armed, so the next prize reads the same position.
    const float restX = placeTransform.LocalPosition().x;
    rt::Vec3 start = placeTransform.LocalPosition();
    start.x = rt::CanvasScaler::kReferenceResolution.x + 50;
    placeTransform.SetLocalPosition(start);

    rt::GameObject& iconObject = icon->GetGameObject();
    // Varies the flight time in tenths of a second on top of 0.5: a draw of 4 gives 0.9 seconds.
    const int32_t spread = RandTools::Range(0, 11);
    TopBar* bar = topBar.Get();
    const rt::Vec3 aim = CanvasPositionOf(bar ? bar->AimOf(kind) : nullptr);
    rt::Sequence show = rt::CreateSequence(GetGameObject());
    show.Append(rt::DOLocalMoveX(placeTransform, restX, kPrizeSlideSeconds));
    // Resets the icon for each prize: the previous one left it faded to 0, inactive and up at the
    // top bar.
    show.AppendCallback([this, &iconObject, icon, kind] {
        UT_Helper::ChangeSpriteOfImage(icon, UT_Helper::GetPathOfObject(kind));
        icon->SetAlpha(1);
        iconObject.Transform().SetPosition(_flyFromPos);
        iconObject.SetActive(true);
    });
    show.Append(rt::DOMove(iconObject.Transform(), aim, static_cast<float>(spread) / 10 + 0.5f));
    show.Append(rt::DOFade(*icon, 0, kPrizeFadeSeconds));
    // The counter moves once the icon has arrived and faded. With three boxes the count goes to 2
    // and 1, each arming the next chest, then to 0, which finishes the opening.
    show.AppendCallback([this, &iconObject, kind, amount = prize.amount] {
        if (TopBar* target = topBar.Get()) target->Release(kind, static_cast<uint64_t>(amount));
        iconObject.SetActive(false);
        if (--_waitOpenBoxNum > 0) {
            _bReady = true;
        } else {
            FinishBoxOpening();
        }
    });
}

void SummaryPanel::FinishBoxOpening() {
    _bReady = false;
    // Set at once, not after the delay, so OnResume and DumpState treat the boxes as opened while
    // the overlay is still up.
    GameManager::Instance().BoxOpenYet = true;
    UT_Helper::DelayToInvokeDo(
        *this,
        [this] {
            LeaveBoxOpening();
            // A way out chosen while boxes were opening was parked by Leave. The count is 0 now,
            // so this call goes through.
            if (pendingExit_ != Exit::None) Leave(pendingExit_);
        },
        kLeaveBoxAfter);
}

// Useful just when the keys were not taken, as with too few keys; the boxes are then still
// unopened and their button comes back.
void SummaryPanel::OnClickReturn() {
    if (!_openBox || _waitOpenBoxNum > 0) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayCloseEffect();
    LeaveBoxOpening();
    if (_gotBox > 0 && !GameManager::Instance().BoxOpenYet) {
        UT_Helper::SetActive(boxButton.Get(), true);
    }
}

void SummaryPanel::LeaveBoxOpening() {
    _openBox = false;
    RecordManager::Instance().SetOperationQueuePause(false);
    UT_Helper::SetActive(boxOverlay.Get(), false);
}

// Counts boxes whose keys are spent. Boxes won but not paid for with keys don't hold up the way
// out.
bool SummaryPanel::BoxesLeftToOpen() const {
    return _waitOpenBoxNum > 0;
}

// ---- The way out ------------------------------------------------------------------------------

void SummaryPanel::OnClickToLobby() {
    Click();
    Leave(Exit::Lobby);
}

void SummaryPanel::OnClickContinue() {
    Click();
    Leave(Exit::Continue);
}

void SummaryPanel::Leave(Exit exit) {
    // A box whose keys are taken shows its prize before the way out.
    if (BoxesLeftToOpen()) {
        pendingExit_ = exit;
        return;
    }
    pendingExit_ = Exit::None;
    // Has to come before any push, because it empties the panel stack and would take the new
    // screens with it.
    LeaveSteps();
    if (exit == Exit::Lobby) {
        // What the host's follow-up does after the ad: back to the lobby.
        if (SDKManager* sdk = SDKManager::Instance()) sdk->DoType = 2;
        Interstitials::ShowInterAd([] { UIManager::Instance().PushPanel(UIPanelType::Lobby); });
        return;
    }
    // The lobby goes in first so that the bet screen lies on top of it. Nothing of the panel is
    // captured, since the callback may run after an ad, when the panel is already off the stack.
    const auto toBet = [] {
        UIManager::Instance().PushPanel(UIPanelType::Lobby);
        UIManager::Instance().PushPanel(UIPanelType::Bet);
    };
    // The first continue gives 1 and goes straight on, the second gives 2 and shows an ad, the
    // third goes straight on again. A choice parked behind the boxes returned earlier, so it is
    // counted once; lobby exits are not counted.
    if (++continueTwice() % 2 == 1) {
        toBet();
    } else {
        Interstitials::ShowInterAd(toBet);
    }
}

void SummaryPanel::LeaveSteps() {
    for (const ObjectType kind :
         {ObjectType::EXP, ObjectType::Coin, ObjectType::Chips, ObjectType::Puzzles}) {
        // Kinds that have already landed return at once, so this catches up just on what the
        // player skipped.
        DoGiveAward(kind);
    }
    // The level-up check the bar would have run at the end of its move.
    RecordManager::Instance().CheckUpgrageProcess();
    // The round's stage, taken when the summary opened: the reset sets stage 1.
    GameManager& round = GameManager::Instance();
    // Reset comes first, as it would overwrite the stage chosen on the next line.
    round.Reset();
    round.PushData_SelectStage(_stageIndex);
    UIManager::Instance().CleanPanel();
}

// ---- State dump -------------------------------------------------------------------------------

nlohmann::json SummaryPanel::DumpState() const {
    const bool opened = GameManager::Instance().BoxOpenYet;
    // With three boxes this reads 3 before the opening, 2 after the first prize and 0 once all are
    // opened.
    const int32_t waiting = opened ? 0 : (_waitOpenBoxNum > 0 ? _waitOpenBoxNum : _gotBox);
    // The lower bound of 0 keeps a stage index below 1 from wrapping to a huge size_t.
    const std::string pieces = RecordManager::Instance().GetCashAsset().GetPuzzleCardData(
        static_cast<size_t>(std::max(_stageIndex - 1, 0)));
    return {
        {"stage", _stageIndex},
        {"amounts",
         {{"exp", _expAward},
          {"coin", _coinAward},
          {"chips", _chipsAward},
          {"puzzles", paid_.amounts.puzzles}}},
        {"shown", {{"exp", _exp}, {"coin", _coin}, {"chips", _chips}, {"puzzles", _puzzles}}},
        {"showOver", _animOver},
        {"boxesWaiting", waiting},
        {"boxOpening", _openBox},
        {"puzzle",
         {{"size", _puzzleCardSize},
          {"pieces", UT_Helper::CountPuzzlePieces(pieces)},
          {"newPieces", paid_.newPieces},
          {"completed", paid_.puzzleCompleted},
          {"award", _puzzleAwardValue}}},
    };
}

}  // namespace bingo
