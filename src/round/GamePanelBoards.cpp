// The boards around the cards: the ball tray, the automatic daub of the third page, the
// powerup charge bar, the score and called-number boards of the status panel, and the card
// pages.
#include <algorithm>

#include "engine/GameManager.h"
#include "round/CellNumber.h"
#include "round/GamePanel.h"
#include "round/HatchBallLighting.h"
#include "round/LC_Ball.h"
#include "round/LC_Card.h"
#include "round/SwitchPage.h"
#include "runtime/core/Animator.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/Toggle.h"
#include "runtime/ui/ToggleGroup.h"
#include "shell/ObjectPool.h"
#include "shell/SoundManager.h"
#include "shell/UT_Helper.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

// Without a SoundManager instance the sound is skipped and the round goes on silently.
void PlaySound(const std::string& name) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->TryPlayEffect(name);
}

void PlayClick() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->TryPlayClickEffect();
}

void SetActive(const rt::ObjectHandle& handle, bool active) {
    UT_Helper::SetActive(handle.Get(), active);
}

// "{0:N0}": the number with its thousands grouped by commas.
std::string Grouped(int32_t value) {
    // Widening to 64 bits before the sign is dropped keeps the lowest int32_t value, whose
    // positive counterpart does not fit in 32 bits, from overflowing.
    const std::string digits = std::to_string(value < 0 ? -static_cast<int64_t>(value) : value);
    std::string grouped = value < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come form whole groups of three. For 1234567
        // that is at i = 1 (six left) and i = 4 (three left), giving 1,234,567. The i > 0 test
        // keeps 123456 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

}  // namespace

// ---- the ball tray ------------------------------------------------------------------------------

std::vector<LC_Ball*> GamePanel::TrayBalls() const {
    // Refs whose ball no longer exists are left out, so the result can be shorter than
    // _onShowBallList. The order is that of the list, where new balls are appended at the back.
    std::vector<LC_Ball*> balls;
    for (const auto& ref : _onShowBallList) {
        if (LC_Ball* ball = ref.Get()) balls.push_back(ball);
    }
    return balls;
}

LC_Ball* GamePanel::TakeBallToHatch() {
    ObjectPool* pool = ObjectPool::Instance();
    rt::GameObject* hatch = uiTransHatchPoint.Get();
    // The hatch point is checked before spawning, so no ball leaves the pool when there is nowhere
    // to put it.
    rt::GameObject* object = pool && hatch ? pool->Spawn(SysDefine::PrefabName_Ball) : nullptr;
    LC_Ball* ball = object ? object->GetComponent<LC_Ball>() : nullptr;
    if (!ball) return nullptr;
    object->SetParent(hatch);
    return ball;
}

// Brings a called number into the tray and lights its entry on the called-number board. When no
// ball can be had it returns at once, so the sound, the roll and the lit entry are skipped too.
void GamePanel::Ball_Hatch(int32_t number) {
    LC_Ball* ball = TakeBallToHatch();
    if (!ball) return;
    ball->FillWithData(number);
    // Named by its number, so that a script can tell the tray's balls apart.
    ball->GetGameObject().SetName("Ball_" + std::to_string(number));
    ball->PlayDropAnim();
    PlaySound(UT_Helper::GetAudioNameOfHatchBall(number));
    // The tray rolls before the new ball joins the list. In the other order the new ball would be
    // sent towards a slot at once instead of staying at the hatch point until the next ball comes.
    RollTray();
    _onShowBallList.emplace_back(ball);
    // Called numbers count from 1 and the entries from 0, so number 75 lights entry 74. A number
    // outside 1 to 75 still rolls in as a ball but must not index the array.
    if (number >= 1 && number <= kCalledNumbers) {
        if (CellNumber* entry = SubStatusOfCellNumber[static_cast<size_t>(number - 1)].Get()) {
            entry->SetLighten(true);
        }
    }
    FlashHatch();
}

void GamePanel::Ball_HatchExtra() {
    LC_Ball* ball = TakeBallToHatch();
    if (!ball) return;
    // The ball's callback holds a Ref to the panel rather than a raw pointer, so a call that
    // arrives after the panel is gone does nothing.
    ball->FillWithExtraData([self = rt::Ref<GamePanel>(this)] {
        if (GamePanel* panel = self.Get()) panel->OnClickOpenExtraBall();
    });
    ball->GetGameObject().SetName("ExtraBall");
    ball->PlayDropAnim();
    RollTray();
    _onShowBallList.emplace_back(ball);
    FlashHatch();
}

// PositionIndex is the slot a ball moves to on the next roll, one past the slot it last moved to.
// Balls with no slot left are removed first, so the lookup in the second loop stays below
// _showBallPosNum.
void GamePanel::RollTray() {
    ObjectPool* pool = ObjectPool::Instance();
    std::erase_if(_onShowBallList, [pool](const rt::Ref<LC_Ball>& ref) {
        LC_Ball* ball = ref.Get();
        if (!ball) return true;
        // Indices up to 5 still have a slot ahead. A ball with index 6 has already been sent to
        // the last slot, number 5, and leaves on this roll.
        if (ball->PositionIndex <= _showBallPosNum - 1) return false;
        if (pool) pool->Unspawn(ball->GetGameObject());
        return true;
    });
    for (const auto& ref : _onShowBallList) {
        LC_Ball* ball = ref.Get();
        rt::GameObject* slot =
            ball ? uiTransShowBallPos[static_cast<size_t>(ball->PositionIndex)].Get() : nullptr;
        if (!slot) continue;
        rt::GameObject& object = ball->GetGameObject();
        // The animator that may still be enabled from the drop is switched off, so that it does
        // not drive the transform together with the scale and tweens set below.
        if (auto* animator = object.GetComponent<rt::Animator>(); animator && animator->Enabled()) {
            animator->SetEnabled(false);
        }
        // A roll cut short by the next ball ends first, so no ball is left askew.
        rt::KillTweensOf(object, true);
        rt::RectTransform& transform = object.Transform();
        transform.SetLocalScale({kTrayScale, kTrayScale, 1});
        // The index moves on when the roll starts, not when it ends: a ball with index 2 heads for
        // slot 2 and already carries 3. The slot was looked up above with the old value.
        ++ball->PositionIndex;
        // One full turn and the move to the slot run side by side for the same second, so the ball
        // appears to roll into place.
        rt::CreateSequence(object)
            .Append(rt::DORotate(transform, transform.LocalRotation() - 360, kRollSeconds)
                        .SetEase(rt::Ease::Linear))
            .Join(rt::DOMove(transform, slot->Transform().Position(), kRollSeconds));
    }
}

void GamePanel::FlashHatch() {
    rt::GameObject* lighting = uiTransHatchLighting.Get();
    if (!lighting) return;
    lighting->SetActive(true);
    if (auto* animator = lighting->GetComponent<rt::Animator>()) {
        animator->Play(HatchBallLighting::kState);
    }
}

// ---- the third page daubs itself ----------------------------------------------------------------

void GamePanel::AutoClickExtraCard() {
    const int32_t cards = GameManager::Instance().PlayCardNum;
    if (cards < 5) return;
    // With two cards per page, indices 4 and 5 make up the third page. Five cards daub index 4
    // alone, six daub both, and four or fewer returned above.
    for (int32_t index = 4; index < cards && index < GameManager::PlayCardNumMax; ++index) {
        LC_Card* card = CardView(index);
        if (card && card->GetGameObject().ActiveSelf()) card->AutoClickCell();
    }
}

// ---- the powerup charge bar ---------------------------------------------------------------------

rt::Vec3 GamePanel::PowerupsBoardPosition() const {
    // The icon's place is preferred, then the board's, and a zero vector stands in when neither
    // exists.
    if (const rt::Image* icon = uiImgPowerupsIcon.Get()) {
        return icon->GetGameObject().Transform().Position();
    }
    const rt::GameObject* board = uiTransPowerupsBoard.Get();
    return board ? board->Transform().Position() : rt::Vec3{};
}

void GamePanel::ShowPowerupsBoard(bool show) {
    SetActive(uiTransPowerupsBoard, show);
}

void GamePanel::SetPowerupsTimeProcess(float value) {
    // The value is kept in the panel and the slider just mirrors it, so the tween can read its
    // progress back even when the layout has no slider.
    _powerupsTimeProcess = value;
    if (rt::Slider* slider = uiSliderPowerups.Get()) slider->SetValue(value);
}

void GamePanel::PowerupsTweenTo(float value) {
    // The running tween is dropped before a new one starts, so two tweens never write the bar
    // together. The new one begins at the bar's present value, so a change of target in mid-move
    // causes no jump.
    powerupsTween_.Kill();
    const rt::Ref<GamePanel> self(this);
    powerupsTween_ = rt::To(
        GetGameObject(), [self] { return self ? self->_powerupsTimeProcess : 0.0f; },
        [self](float v) {
            if (GamePanel* panel = self.Get()) panel->SetPowerupsTimeProcess(v);
        },
        value, kPowerupTweenSeconds);
}

void GamePanel::PlayParticle(bool play) {
    rt::Animator* particle = uiPowerupsParticle.Get();
    if (!particle) return;
    // A pause left over from earlier is cleared here along with the speed, so the sparkles start
    // at normal speed whatever state they were in.
    particlePaused_ = false;
    particle->SetSpeed(1);
    particle->GetGameObject().SetActive(play);
    if (play) {
        particle->Play(kParticleState);
    } else {
        particle->Stop();
    }
}

// Runs one step of an eight-step cycle per call. Step 0 picks the powerup, 1 to 3 fill the bar to
// 1/3, 2/3 and full, 4 fires it, and 5 to 7 drain the bar to 2/3, 1/3 and empty before the cycle
// starts again.
void GamePanel::PowerupsBoard_Update() {
    GameManager& round = GameManager::Instance();
    switch (_powerupsBoardStep) {
        case 0: {
            const ObjectType next = round.GetWaitingPowerups();
            if (next == ObjectType::None) {
                SetActive(uiTransNoPowerupsNote, true);
                SetPowerupsTimeProcess(0);
                SetActive(uiTransPowerupsEmptyIcon, true);
                if (rt::Image* icon = uiImgPowerupsIcon.Get())
                    icon->GetGameObject().SetActive(false);
                PlayParticle(false);
                // Returning here skips the advance at the end, so the step stays 0 and the next
                // call asks again for a waiting powerup. The charge therefore starts on the first
                // call that finds one.
                return;
            }
            SetActive(uiTransNoPowerupsNote, false);
            if (rt::Image* icon = uiImgPowerupsIcon.Get()) {
                UT_Helper::ChangeSpriteOfImage(icon, UT_Helper::GetPathOfObject(next));
                // The icon is grey while the bar fills and gets its normal look back at step 3,
                // when the charge is full.
                UT_Helper::SetGrayShader(icon);
                icon->GetGameObject().SetActive(true);
            }
            SetActive(uiTransPowerupsEmptyIcon, false);
            PlayParticle(false);
            break;
        }
        case 1:
        case 2:
            PowerupsTweenTo(static_cast<float>(_powerupsBoardStep) / 3);
            break;
        case 3:
            PowerupsTweenTo(1);
            UT_Helper::SetGrayShaderToDefault(uiImgPowerupsIcon.Get());
            PlayParticle(true);
            break;
        case 4: {
            PlaySound(SysDefine::Audio_PowerupUse);
            PlayParticle(false);
            // The type is asked for again at the moment of firing, not remembered from step 0. The
            // two lighten types daub cells directly, while other types are placed on the cards as
            // objects.
            const ObjectType fired = round.GetWaitingPowerups();
            if (fired == ObjectType::LightenOneCell || fired == ObjectType::LightenTwoCell) {
                PowerupsBoard_Use(fired);
            } else {
                PowerupsBoard_FlyOut(fired);
            }
            break;
        }
        case 5:
        case 6:
            // Step 5 gives (7 - 5) / 3 = 2/3 and step 6 gives 1/3. Step 7 falls to the default
            // branch, which empties the bar.
            PowerupsTweenTo(static_cast<float>(7 - _powerupsBoardStep) / 3);
            break;
        default:
            PowerupsTweenTo(0);
            break;
    }
    _powerupsBoardStep = (_powerupsBoardStep + 1) % 8;
}

void GamePanel::GetCurrentPageCardIndex(int32_t& first, int32_t& last) const {
    first = _cardNumPerPage * _cardPageIndex;
    // Both ends are inclusive, and a page holding one card gives first and last the same value.
    // With 5 cards, page 1 yields 2 and 3, while page 2 yields 4 and 4.
    last = first + 1 < GameManager::Instance().PlayCardNum ? first + 1 : first;
}

// Daubs one or two cells on the active cards of the current page, then uses up the powerup. Other
// types return before anything is touched.
void GamePanel::PowerupsBoard_Use(ObjectType type) {
    int32_t cells = 0;
    if (type == ObjectType::LightenOneCell) cells = 1;
    if (type == ObjectType::LightenTwoCell) cells = 2;
    if (cells == 0) return;
    int32_t first = 0;
    int32_t last = 0;
    GetCurrentPageCardIndex(first, last);
    for (int32_t index = first; index <= last; ++index) {
        LC_Card* card = CardView(index);
        if (card && card->GetGameObject().ActiveSelf()) card->ForceClickCell(cells);
    }
    std::vector<ObjectType>& waiting = GameManager::Instance().m_powerups;
    // One entry is removed per firing, however many cards it served. If the same type waits twice,
    // the second entry stays for a later cycle.
    if (auto it = std::find(waiting.begin(), waiting.end(), type); it != waiting.end()) {
        waiting.erase(it);
    }
}

void GamePanel::PowerupsBoard_FlyOut(ObjectType type) {
    if (type == ObjectType::None) return;
    GameManager& round = GameManager::Instance();
    int32_t first = 0;
    int32_t last = 0;
    GetCurrentPageCardIndex(first, last);
    // The bound on PlayCardNum matters when the page has no card: with 2 cards and page index 1,
    // first and last are both 2 and the loop does not run.
    for (int32_t index = first; index <= last && index < round.PlayCardNum; ++index) {
        int32_t col = -1;
        int32_t row = -1;
        round.PutPowerupsToCell(type, index, col, row);
        LC_Card* card = CardView(index);
        // Column and row start at -1, so a card for which no cell was set is not refreshed.
        if (card && col >= 0 && row >= 0) card->FreshObjectStatus(col, row);
    }
    if (rt::Image* icon = uiImgPowerupsIcon.Get()) icon->GetGameObject().SetActive(false);
    SetActive(uiTransPowerupsEmptyIcon, true);
    const rt::Vec3 start = PowerupsBoardPosition();
    // The placing above covers the current page, but the flight is started on the active cards of
    // all pages, from the board's position.
    for (const auto& ref : uiCardArray) {
        LC_Card* card = ref.Get();
        if (card && card->GetGameObject().ActiveSelf()) card->StartFlyPowerups(start, {});
    }
}

// ---- the status panel: score and called numbers -------------------------------------------------

void GamePanel::FreshScoreText(int32_t index) {
    // The index must lie in 0 to subStatusOfScoreItemNum - 1, as the array access is not checked.
    // Coins, chips and experience are shown with grouped thousands, the other three as plain
    // numbers.
    rt::Text* text = uiTextSubStatusScoreNum[static_cast<size_t>(index)].Get();
    if (!text) return;
    const GameManager& round = GameManager::Instance();
    switch (index) {
        case 0:
            text->SetText(Grouped(round.GotCoin()));
            break;
        case 1:
            text->SetText(Grouped(round.GotChips()));
            break;
        case 2:
            text->SetText(Grouped(round.GotExp()));
            break;
        case 3:
            text->SetText(std::to_string(round.GotPuzzles()));
            break;
        case 4:
            text->SetText(std::to_string(round.GotBox()));
            break;
        default:
            text->SetText(std::to_string(round.GotGift()));
            break;
    }
    UT_Helper::Sequence_NumberChange(text);
}

void GamePanel::SubStatusBord_FreshScore(const std::string& key) {
    // An empty key refreshes the whole score board. A key that matches none of the six below
    // changes nothing.
    if (key.empty()) {
        for (int32_t i = 0; i < subStatusOfScoreItemNum; ++i) FreshScoreText(i);
        return;
    }
    // The order of these keys must match the cases in FreshScoreText, since the position found
    // here is passed on as its index.
    constexpr const char* kKeys[subStatusOfScoreItemNum] = {
        SysDefine::MsgInfo_GotAward_Coin, SysDefine::MsgInfo_GotAward_Chips,
        SysDefine::MsgInfo_GotAward_Exp,  SysDefine::MsgInfo_GotAward_Puzzles,
        SysDefine::MsgInfo_GotAward_Box,  SysDefine::MsgInfo_GotAward_Gift};
    for (int32_t i = 0; i < subStatusOfScoreItemNum; ++i) {
        if (key == kKeys[i]) FreshScoreText(i);
    }
}

void GamePanel::FreshCalledNumbers() {
    // Entries are first numbered and switched off, then the balls already drawn are lit from the
    // engine's list. The order matters, because the reset would otherwise wipe the lit entries.
    for (int32_t k = 0; k < kCalledNumbers; ++k) {
        if (CellNumber* entry = SubStatusOfCellNumber[static_cast<size_t>(k)].Get()) {
            entry->SetNumber(k + 1);
            entry->SetLighten(false);
        }
    }
    for (const int32_t number : GameManager::Instance().m_outBall) {
        if (number < 1 || number > kCalledNumbers) continue;
        if (CellNumber* entry = SubStatusOfCellNumber[static_cast<size_t>(number - 1)].Get()) {
            entry->SetLighten(true);
        }
    }
}

void GamePanel::StatusMove(bool show) {
    rt::GameObject* status = uiTransStatus.Get();
    if (!status) return;
    const rt::GameObject* hidden = uiTransStatusHidePos.Get();
    const rt::Vec3 target =
        show ? statusShowPosition_
             : (hidden ? hidden->Transform().LocalPosition() : statusShowPosition_);
    // This flag is shared with SwitchSubStatus, so the side button, the arrows and the dots start
    // no new move until this one completes. m_statusOnShow changes in the completion callback, so
    // it keeps the old state while the panel slides.
    m_subStatusFrozen = true;
    rt::KillTweensOf(*status);
    rt::DOLocalMove(status->Transform(), target, kStatusMoveSeconds)
        .OnComplete([self = rt::Ref<GamePanel>(this), show] {
            GamePanel* panel = self.Get();
            if (!panel) return;
            panel->m_subStatusFrozen = false;
            panel->m_statusOnShow = show;
            if (rt::GameObject* tab = panel->uiTransStatusTab.Get()) {
                tab->Transform().SetLocalScale({show ? 1.0f : -1.0f, 1, 1});
            }
        });
}

void GamePanel::OnClickSideBtn() {
    // The missing panel is checked here as well as in StatusMove, so that no click is heard when
    // nothing can move.
    if (m_subStatusFrozen || !uiTransStatus.Get()) return;
    PlayClick();
    StatusMove(!m_statusOnShow);
}

void GamePanel::OnClickPrevStatusBtn() {
    if (m_subStatusFrozen) return;
    PlayClick();
    // With two boards, one step on and one step back lead to the same place: 0 goes to 1 and 1
    // goes to 0. That is why the next button can share this handler.
    SwitchSubStatus((m_subStatusIndex + 1) % subStatusNum);
}

void GamePanel::OnClickNextStatusBtn() {
    OnClickPrevStatusBtn();
}

void GamePanel::OnToggleValueChange() {
    if (rt::Toggle* dot = uiDot1.Get(); dot && dot->IsOn()) {
        SwitchSubStatus(0);
    } else if (rt::Toggle* other = uiDot2.Get(); other && other->IsOn()) {
        SwitchSubStatus(1);
    }
}

void GamePanel::SwitchSubStatus(int32_t index) {
    // Asking for the board already shown does nothing, and a request made during a move is
    // dropped, not queued.
    if (index == m_subStatusIndex || m_subStatusFrozen) return;
    rt::GameObject* shown = m_uiTransStatusSubBoard[static_cast<size_t>(m_subStatusIndex)].Get();
    rt::GameObject* coming = m_uiTransStatusSubBoard[static_cast<size_t>(index)].Get();
    if (!shown || !coming) return;
    m_subStatusFrozen = true;
    // The boards change places in the drawing order, so the one coming in slides over.
    const size_t shownOrder = shown->SiblingIndex();
    const size_t comingOrder = coming->SiblingIndex();
    shown->SetSiblingIndex(comingOrder);
    coming->SetSiblingIndex(shownOrder);
    rt::CreateSequence(GetGameObject())
        .Append(rt::DOLocalMoveX(shown->Transform(), subBoardHideX_, kStatusMoveSeconds))
        .Join(rt::DOLocalMoveX(coming->Transform(), subBoardShowX_, kStatusMoveSeconds))
        .OnComplete([self = rt::Ref<GamePanel>(this), index] {
            GamePanel* panel = self.Get();
            if (!panel) return;
            // The index is stored before the dot is turned on. If turning it on calls
            // OnToggleValueChange, SwitchSubStatus then finds the same index and stops instead of
            // starting another slide.
            panel->m_subStatusIndex = index;
            panel->m_subStatusFrozen = false;
            rt::Toggle* dot = (index == 0 ? panel->uiDot1 : panel->uiDot2).Get();
            if (dot) dot->SetIsOn(true);
        });
}

// ---- card pages ---------------------------------------------------------------------------------

void GamePanel::InitCardPages() {
    _cardPageIndex = 0;
    const int32_t cards = GameManager::Instance().PlayCardNum;
    // Rounds up, so an odd last card gets its own page: 5 cards give (5 + 1) / 2 = 3 pages and 1
    // card gives 1.
    _cardPageNum = (cards + _cardNumPerPage - 1) / _cardNumPerPage;
    if (_cardPageNum > _cardPageMaxNum) {
        rt::Log::Error("error:cardPageNum > max," + std::to_string(_cardPageNum));
        _cardPageNum = _cardPageMaxNum;
    }
    if (rt::GameObject* pages = uiTransCardPages.Get()) {
        // A page move still running would pull the strip away again after its reset to the top, so
        // it is ended first.
        rt::KillTweensOf(*pages);
        rt::Vec2 at = pages->Transform().AnchoredPosition();
        at.y = 0;
        pages->Transform().SetAnchoredPosition(at);
    }
    if (SwitchPage* switcher = uiSwitchPage.Get()) switcher->InitSwitchPage(this, _cardPageNum);
}

void GamePanel::OnSwitchNextCardPage(int32_t index) {
    PlayClick();
    if (index < 0 || index >= _cardPageMaxNum) return;
    if (rt::GameObject* pages = uiTransCardPages.Get()) {
        rt::KillTweensOf(*pages);
        // The strip moves up by one page height per page, so page 2 rests at 2000. The target is
        // absolute, so cutting short an earlier move does not shift where this one ends.
        rt::DOAnchorPosY(pages->Transform(), kPageHeight * static_cast<float>(index),
                         kPageMoveSeconds);
    }
    // The index changes as the move starts, so a powerup fired during the slide already goes to
    // the cards of the new page.
    _cardPageIndex = index;
}

}  // namespace bingo
