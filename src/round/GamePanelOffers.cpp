// The remedy's two offers (three extra balls, the rocket) and the end of the round: the bingo
// payout and the hand-off.
#include "engine/GameManager.h"
#include "engine/RoundRules.h"
#include "record/RecordManager.h"
#include "round/GamePanel.h"
#include "round/GamePanelStatics.h"
#include "round/LC_Card.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/Text.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"
#include "shop/IAP.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

void PlaySound(const char* name) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->TryPlayEffect(name);
}

void ShowDialog(const rt::ObjectHandle& dialog) {
    UT_Helper::SetActive(dialog.Get(), true);
    GamePanelStatics::Get().inBuyBallOrRocketStates = true;
}

}  // namespace

void GamePanel::HideDialog(const rt::ObjectHandle& dialog) {
    UT_Helper::SetActive(dialog.Get(), false);
    GamePanelStatics::Get().inBuyBallOrRocketStates = false;
}

// ---- buying -------------------------------------------------------------------------------------

void GamePanel::Buy(const std::string& productId, void (GamePanel::*onBought)()) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->TryPlayClickEffect();
    IAP* iap = IAP::Instance();
    if (!iap) return;
    // The store answers later: by then the round may be over, and the item stays owed.
    iap->IAP_BuyProductID(
        productId,
        [self = rt::Ref<GamePanel>(this), onBought](bool success, const std::string&) {
            GamePanel* panel = self.Get();
            if (success && panel && panel->IsActiveAndEnabled()) (panel->*onBought)();
        },
        GetGameObject().Handle());
}

void GamePanel::RaiseLastSeconds() {
    constexpr int32_t kLastSeconds = 3;
    constexpr int32_t kSecondsAfterPurchase = 5;
    if (_leftTimeCounter < kLastSeconds) _leftTimeCounter = kSecondsAfterPurchase;
    ShowRemedyTime();
}

void GamePanel::ApplyOwedPurchases() {
    IAP* iap = IAP::Instance();
    if (!iap) return;
    if (!_buyExtraBallClick && iap->TakeOwed(IAP::ProductId_extralBalls)) DoBuyExtraBall();
    if (!_buyRocketYet && iap->TakeOwed(IAP::ProductId_Rocket)) DoBuyRocket();
}

// ---- three extra balls --------------------------------------------------------------------------

void GamePanel::OnClickOpenExtraBall() {
    if (_buyExtraBallClick) return;
    ShowDialog(uiTransExtraBallDialog);
}

void GamePanel::OnClickBuyExtraBall() {
    Buy(IAP::ProductId_extralBalls, &GamePanel::OnExtraBallBought);
}

void GamePanel::OnExtraBallBought() {
    RaiseLastSeconds();
}

void GamePanel::OnClickCloseExtraBall() {
    PlaySound(SysDefine::Audio_ReadyGo);
    HideDialog(uiTransExtraBallDialog);
}

void GamePanel::DoBuyExtraBall() {
    _buyExtraBallClick = true;
    OnClickCloseExtraBall();
    GameManager& round = GameManager::Instance();
    round.HatchBallLeftNum += GameManager::HatchExtraBallNum;
    if (rt::Text* text = uiTextBallLeft.Get())
        text->SetText(std::to_string(round.HatchBallLeftNum));
}

// ---- the rocket ---------------------------------------------------------------------------------

void GamePanel::OnClickOpenRocketIntroduce() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->TryPlayClickEffect();
    ShowDialog(uiTransRocketDialog);
}

void GamePanel::OnClickBuyRocketIntroduce() {
    Buy(IAP::ProductId_Rocket, &GamePanel::OnRocketBought);
}

void GamePanel::OnRocketBought() {
    GamePanelStatics::Get().inBuyBallOrRocketStates = false;
    RaiseLastSeconds();
}

void GamePanel::OnClickCloseRocketIntroduce() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->TryPlayCloseEffect();
    HideDialog(uiTransRocketDialog);
}

void GamePanel::DoBuyRocket() {
    _buyRocketYet = true;
    // The grant closes the dialog, so nothing holds the remedy clock any more (a grant that
    // comes without the purchase's own answer would otherwise stop it for good).
    HideDialog(uiTransRocketDialog);
    PlaySound(SysDefine::Audio_Rocket);
    UT_Helper::SetActive(uiBtnBuyRocket.Get(), false);
    rt::GameObject* rocket = uiTransRocket.Get();
    const rt::GameObject* aim = uiTransRocketAim.Get();
    if (rocket && aim) {
        rt::KillTweensOf(*rocket);
        rocket->Transform().SetLocalPosition(rocketStart_);
        rocket->SetActive(true);
        rt::DOMove(rocket->Transform(), aim->Transform().Position(), kRocketSeconds)
            .OnComplete([handle = rocket->Handle()] {
                if (rt::GameObject* flown = handle.Get()) flown->SetActive(false);
            });
    }
    GameManager& round = GameManager::Instance();
    const int32_t first = _cardNumPerPage * _cardPageIndex;
    if (LC_Card* card = CardView(first)) {
        card->ForceClickCellToRandBingo(round.RandSelectNewBingo(first));
    }
    if (first < round.PlayCardNum - 1) {
        if (LC_Card* card = CardView(first + 1)) {
            card->ForceClickCellToRandBingo(round.RandSelectNewBingo(first + 1));
        }
    }
}

// ---- the end of the round -----------------------------------------------------------------------

void GamePanel::GiveBingoAward() {
    RoundRules::PayBingos(GameManager::Instance());
}

bool GamePanel::PurchaseStillLanding() const {
    // Extra balls granted and not yet taken into play, or a rocket's line still being daubed.
    if (_buyExtraBallClick && !_buyExtraBallYet) return true;
    for (const auto& ref : uiCardArray) {
        const LC_Card* card = ref.Get();
        if (card && card->IsActiveAndEnabled() && card->IsDaubingLine()) return true;
    }
    return false;
}

void GamePanel::EndRound() {
    // What the player paid for counts in the round it was bought for.
    if (PurchaseStillLanding()) {
        summaryWanted_ = true;
        return;
    }
    ToSummary();
}

void GamePanel::ToSummary() {
    // The remedy's last second and a tap on its clock can meet in one frame: one payout.
    if (summaryStarted_) return;
    summaryStarted_ = true;
    GameManager& round = GameManager::Instance();
    GiveBingoAward();
    round.FreshInOutCompensatePool();
    PlaySound(SysDefine::Audio_RoundOver);
    // The summary pays the round the moment it opens.
    UIManager& panels = UIManager::Instance();
    panels.PopPanel();
    panels.PushPanel(UIPanelType::Summary);
}

}  // namespace bingo
