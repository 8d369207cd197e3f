/*
 * Runs the screen where the player buys bags of three powerups, pages through them and starts the
 * round with the one on show. Two sets of three papers take turns: one stands in the centre while
 * the other waits at a side, and imagePaperBagIndex swaps their roles after each slide. Buying
 * takes coins, slides the old papers out, then draws the bag and flips its papers. bLockOperation
 * holds off buying, paging and starting until the faces are settled. Starting checks the chips and
 * the game screen before it takes anything, then replaces the whole panel stack.
 */
#include "round/PowerupsPanel.h"

#include <string>

#include "engine/GameManager.h"
#include "platform/ads/Interstitials.h"
#include "record/RecordManager.h"
#include "round/PowerupsItem.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/CanvasScaler.h"
#include "runtime/ui/Text.h"
#include "shell/ComingScreens.h"
#include "shell/SoundManager.h"
#include "shell/TopBar.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"
#include "tables/RandTools.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

using Kinds = std::vector<ObjectType>;

// The three groups are built once, on first use. Each holds three kinds because the draws below
// ask for up to three different ones of a group; a shorter group would leave slots at None.
const Kinds& Basic() {
    static const Kinds kinds{ObjectType::EXP, ObjectType::Coin, ObjectType::Chips};
    return kinds;
}
const Kinds& Rare() {
    static const Kinds kinds{ObjectType::NumberMore, ObjectType::DoubleXp,
                             ObjectType::LightenOneCell};
    return kinds;
}
const Kinds& Super() {
    static const Kinds kinds{ObjectType::DirectBingo, ObjectType::LightenTwoCell,
                             ObjectType::DoublePayout};
    return kinds;
}

// Takes `count` different kinds of a group, each uniformly among those left.
Kinds Pick(const Kinds& group, int count) {
    // Works on a copy, so the shared group stays whole. The roll is used as an index and must stay
    // below the number of kinds left. With Basic and count 2, a first roll of 1 takes Coin; the
    // second roll then chooses between EXP and Chips. If the group runs out, fewer kinds come
    // back.
    Kinds left = group;
    Kinds picked;
    for (int i = 0; i < count && !left.empty(); ++i) {
        const auto at = static_cast<size_t>(
            RandTools::GetRandowInt32WithMax(static_cast<int32_t>(left.size())));
        picked.push_back(left[at]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return picked;
}

PowerupsPanel::PaperBag Bag(const Kinds& first, const Kinds& second, const Kinds& third) {
    Kinds all = first;
    all.insert(all.end(), second.begin(), second.end());
    all.insert(all.end(), third.begin(), third.end());
    // Brings the list to exactly three, so the three reads below are always valid. Missing kinds
    // become None and surplus ones are cut off.
    all.resize(3, ObjectType::None);
    return {all[0], all[1], all[2]};
}

std::vector<ObjectType> KindsOf(const PowerupsPanel::PaperBag& bag) {
    return {bag.type0, bag.type1, bag.type2};
}

int32_t RollPercent() {
    // Moves the roll from 0..99 to 1..100, so a test such as r <= 30 covers exactly 30 of 100
    // values.
    return RandTools::GetRandowInt32WithMax(100) + 1;
}

void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
}

void PlaySound(const char* name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayEffect(name);
}

rt::RectTransform* TransformOf(const rt::ObjectHandle& handle) {
    rt::GameObject* object = handle.Get();
    return object ? &object->Transform() : nullptr;
}

}  // namespace

// ---- the draws ----------------------------------------------------------------------------------

PowerupsPanel::PaperBag PowerupsPanel::DrawFlashCard_StandData() {
    // The tests run in rising order, each taking what the one before left: 30% three basic kinds,
    // 30% two basic and one rare, 40% one of each group. A roll of 45 fails the first test and
    // passes the second.
    const int32_t r = RollPercent();
    if (r <= 30) return Bag(Pick(Basic(), 3), {}, {});
    if (r <= 60) return Bag(Pick(Basic(), 2), Pick(Rare(), 1), {});
    return Bag(Pick(Basic(), 1), Pick(Rare(), 1), Pick(Super(), 1));
}

PowerupsPanel::PaperBag PowerupsPanel::DrawFlashCard_VIPData() {
    // The bands are 30% one of each group, 30% two basic and one rare, 20% two rare and one super,
    // 10% three rare and 10% three super. A roll of 85 lands in the fourth and gives all three
    // rare kinds.
    const int32_t r = RollPercent();
    if (r <= 30) return Bag(Pick(Basic(), 1), Pick(Rare(), 1), Pick(Super(), 1));
    if (r <= 60) return Bag(Pick(Basic(), 2), Pick(Rare(), 1), {});
    if (r <= 80) return Bag(Pick(Rare(), 2), Pick(Super(), 1), {});
    if (r <= 90) return Bag(Pick(Rare(), 3), {}, {});
    return Bag(Pick(Super(), 3), {}, {});
}

// ---- the panel's life ---------------------------------------------------------------------------

void PowerupsPanel::Start() {
    if (TopBar* bar = TopBar::Attach(uiTransTopBarHolder, TopBarType::Back)) {
        topBar_ = rt::Ref<TopBar>(bar);
        // The bar holds this callback, so it looks the panel up at each tap instead of keeping a
        // bare pointer.
        bar->delegateOnClickBackBtn = [self = rt::Ref<PowerupsPanel>(this)] {
            if (PowerupsPanel* panel = self.Get()) panel->OnGoBackBtn();
        };
    }
    // On the first visit the help drops in by itself. The visit is recorded when the help is
    // shown, not when it is closed, so leaving with the help open still counts.
    if (!RecordManager::Instance().OpenPoweroutsUIYet()) {
        ShowOverlay(uiTransHelp, uiTransHelpContent, true);
        RecordManager::Instance().SetOpenPoweroutsUIYet(true);
    } else {
        UT_Helper::SetActive(uiTransHelp.Get(), false);
    }
    rt::GameObject* left = uiTransLeft.Get();
    rt::GameObject* right = uiTransRight.Get();
    // The resting places are read from the layout before any paper is moved; the slides later
    // return to these stored values. The centre comes from the first set of papers, the sides from
    // the children of two holder objects.
    for (size_t i = 0; i < 3; ++i) {
        if (left && i < left->ChildCount()) leftPos[i] = left->Child(i).Transform().Position();
        if (PowerupsItem* paper = uiItem0[i].Get()) centerPos[i] = paper->Transform().Position();
        if (right && i < right->ChildCount()) rightPos[i] = right->Child(i).Transform().Position();
    }
    FillSet(OnShow(), {});
    FillSet(Incoming(), {});
    // The second set waits at the right, out of the centre.
    Place(Incoming(), rightPos);
    bLockOperation = false;
    // With no bags yet this disables both arrows and puts the invitation to buy in the label.
    SetCurrentPaperBagIndex(0);
}

void PowerupsPanel::SetVisible(bool on) {
    // Hides through the canvas group and leaves the object active, so Update can go on running
    // while the panel is paused.
    if (auto* group = GetGameObject().GetComponent<rt::CanvasGroup>()) {
        group->SetAlpha(on ? 1 : 0);
        group->SetInteractable(on);
        group->SetBlocksRaycasts(on);
    }
}

void PowerupsPanel::OnEnter() {
    BasePanel::OnEnter();
    SetVisible(true);
}

void PowerupsPanel::OnPause() {
    SetVisible(false);
    BasePanel::OnPause();
}

void PowerupsPanel::Update() {
    // OnPause has already set the alpha to 0; this puts it back to 1 while a message box is on
    // top. Only the alpha is touched, so the papers can be seen but the panel still takes no taps.
    if (!BeenPause()) return;
    // Hidden under a shop; a notice is read over this screen, which stays in view for it.
    const BasePanel* top = UIManager::Instance().TopPanel();
    const bool notice = top && top->PanelType() == UIPanelType::MsgBox;
    if (auto* group = GetGameObject().GetComponent<rt::CanvasGroup>()) {
        group->SetAlpha(notice ? 1 : 0);
    }
}

void PowerupsPanel::OnResume() {
    SetVisible(true);
    BasePanel::OnResume();
}

void PowerupsPanel::OnExit() {
    SetVisible(false);
    BasePanel::OnExit();
}

// Updates the arrows and the label only; the papers are the caller's business. The index counts
// from 0 and the label from 1: with three bags, index 2 reads "Bag 3 of 3", with the left arrow on
// and the right one off. Call it after the list has changed, since it reads the list's size.
void PowerupsPanel::SetCurrentPaperBagIndex(int32_t index) {
    currentPaperBagIndex = index;
    const auto count = static_cast<int32_t>(paperBagList.size());
    if (rt::Button* prev = uiBtnPrev.Get()) prev->SetInteractable(index - 1 >= 0);
    if (rt::Button* next = uiBtnNext.Get()) next->SetInteractable(index + 1 < count);
    if (rt::Text* label = uiTextBagIndex.Get()) {
        label->SetText(count == 0
                           ? "Buy a bag: three powerups for your round!"
                           : "Bag " + std::to_string(index + 1) + " of " + std::to_string(count));
    }
}

// ---- buying -----------------------------------------------------------------------------------

void PowerupsPanel::OnClickDrawBtnNormal() {
    Buy(false);
}

void PowerupsPanel::OnClickDrawBtnVIP() {
    Buy(true);
}

void PowerupsPanel::Buy(bool vip) {
    if (bLockOperation) return;
    PlayClick();
    const int32_t price =
        vip ? SysDefine::DrawPowerupsPrice_VIP : SysDefine::DrawPowerupsPrice_Normal;
    // The coins are taken here, before any animation. If they do not suffice, the bags and papers
    // stay as they were and the player gets the shop or a message.
    if (!RecordManager::Instance().GetCashAsset().TryUseCoin(static_cast<uint64_t>(price))) {
        if (IsPanelReady(UIPanelType::CoinShop)) {
            UIManager::Instance().PushPanel(UIPanelType::CoinShop);
        } else {
            UT_Helper::ShowMsgBox("A bag costs " +
                                  UT_Helper::FormatThousands(static_cast<uint64_t>(price)) +
                                  " coins. The coin shop is coming soon!");
        }
        return;
    }
    if (paperBagList.empty()) {
        // The first bag needs no slide, because blank papers already stand in the centre. A first
        // VIP bag flips without the flip sound.
        CardFlip(vip, !vip);
        return;
    }
    // Held through the slide and on into the flip, where DrawFlashCard releases it. Until the
    // slide ends the paid bag is not yet in the list, so paging or starting now would miss it.
    bLockOperation = true;
    PaperSet& shown = OnShow();
    PaperSet& incoming = Incoming();
    // After paging, the waiting set may stand at the left and show an old bag. It is moved to the
    // right and cleared first.
    Place(incoming, rightPos);
    FillSet(incoming, {});
    // Two steps in a row: the old papers leave during the first kSlideSeconds, and the new ones
    // start only when that time is over.
    rt::Sequence slide = rt::CreateSequence(GetGameObject());
    for (size_t i = 0; i < 3; ++i) {
        if (PowerupsItem* paper = shown[i].Get()) {
            slide.Insert(0, rt::DOMove(paper->Transform(), leftPos[i], kSlideSeconds));
        }
    }
    for (size_t i = 0; i < 3; ++i) {
        if (PowerupsItem* paper = incoming[i].Get()) {
            slide.Insert(kSlideSeconds,
                         rt::DOMove(paper->Transform(), centerPos[i], kSlideSeconds));
        }
    }
    slide.OnComplete([self = rt::Ref<PowerupsPanel>(this), vip] {
        PowerupsPanel* panel = self.Get();
        if (!panel) return;
        // The roles must change before the flip, because DrawFlashCard turns the papers of OnShow.
        // Without the swap it would flip the set that has just left.
        panel->imagePaperBagIndex = 1 - panel->imagePaperBagIndex;
        panel->CardFlip(vip, true);
    });
}

void PowerupsPanel::CardFlip(bool vip, bool withSound) {
    if (withSound) PlaySound(SysDefine::Audio_CardFlip);
    // The order matters: the bag is added, then made the current one, and DrawFlashCard reads it
    // through that index. A new bag goes to the end of the list, whichever bag was on show before.
    paperBagList.push_back(vip ? DrawFlashCard_VIPData() : DrawFlashCard_StandData());
    SetCurrentPaperBagIndex(static_cast<int32_t>(paperBagList.size()) - 1);
    DrawFlashCard();
}

void PowerupsPanel::DrawFlashCard() {
    // Needs at least one bag and a valid current index, which CardFlip provides.
    bLockOperation = true;
    const PaperBag bag = paperBagList[static_cast<size_t>(currentPaperBagIndex)];
    const std::array<ObjectType, 3> kinds{bag.type0, bag.type1, bag.type2};
    PaperSet& shown = OnShow();
    for (size_t i = 0; i < 3; ++i) {
        PowerupsItem* paper = shown[i].Get();
        if (!paper) continue;
        // A turn about the upright axis, seen from the front: the width follows its cosine.
        rt::RectTransform& transform = paper->Transform();
        // Ends any tween still on the paper and restores its full width, so the new turn does not
        // start from a half-narrowed paper.
        rt::KillTweensOf(paper->GetGameObject());
        transform.SetLocalScale({1, 1, 1});
        const bool last = i == 2;
        rt::Sequence turn = rt::CreateSequence(paper->GetGameObject());
        // InSine from 1 to 0 gives exactly the cosine of a quarter turn: halfway through the time
        // the width is cos 45°, about 0.71. OutSine below is the mirror image.
        turn.Append(rt::DOScaleX(transform, 0, kHalfTurnSeconds).SetEase(rt::Ease::InSine));
        // The face changes while the paper has no width, so the swap cannot be seen.
        turn.AppendCallback([item = rt::Ref<PowerupsItem>(paper), kind = kinds[i]] {
            if (PowerupsItem* live = item.Get()) live->FillContent(kind);
        });
        if (last) {
            // The three papers turn in step, so one of them is enough to release the lock. It
            // opens at the half turn, when the faces are set; the rest of the turn only widens the
            // papers.
            turn.AppendCallback([self = rt::Ref<PowerupsPanel>(this)] {
                if (PowerupsPanel* panel = self.Get()) panel->bLockOperation = false;
            });
        }
        turn.Append(rt::DOScaleX(transform, 1, kHalfTurnSeconds).SetEase(rt::Ease::OutSine));
    }
}

// ---- paging -----------------------------------------------------------------------------------

void PowerupsPanel::PaperBag_OnClickPrev() {
    Page(-1);
}

void PowerupsPanel::PaperBag_OnClickNext() {
    Page(+1);
}

void PowerupsPanel::Page(int32_t step) {
    // A step past either end is ignored without a sound. From index 0 a step of -1 gives -1 and
    // returns.
    const int32_t target = currentPaperBagIndex + step;
    if (bLockOperation || target < 0 || target >= static_cast<int32_t>(paperBagList.size())) {
        return;
    }
    PlayClick();
    bLockOperation = true;
    PaperSet& shown = OnShow();
    PaperSet& incoming = Incoming();
    // The previous bag comes in from the left, the next from the right.
    Place(incoming, step < 0 ? leftPos : rightPos);
    // A bag already drawn comes in with its faces showing, so no flip follows.
    FillSet(incoming, paperBagList[static_cast<size_t>(target)]);
    // Both sets move the same way at the same time: going back, the new papers enter from the left
    // and the old ones leave to the right.
    const std::array<rt::Vec3, 3>& away = step < 0 ? rightPos : leftPos;
    rt::Sequence slide = rt::CreateSequence(GetGameObject());
    for (size_t i = 0; i < 3; ++i) {
        if (PowerupsItem* paper = shown[i].Get()) {
            slide.Insert(0, rt::DOMove(paper->Transform(), away[i], kSlideSeconds));
        }
        if (PowerupsItem* paper = incoming[i].Get()) {
            slide.Insert(0, rt::DOMove(paper->Transform(), centerPos[i], kSlideSeconds));
        }
    }
    // The index and label change as the slide starts. The lock keeps a second step or a start from
    // coming in before the papers have arrived.
    SetCurrentPaperBagIndex(target);
    slide.OnComplete([self = rt::Ref<PowerupsPanel>(this)] {
        PowerupsPanel* panel = self.Get();
        if (!panel) return;
        // Unlike in Buy, the lock is released here, as nothing follows the slide.
        panel->bLockOperation = false;
        panel->imagePaperBagIndex = 1 - panel->imagePaperBagIndex;
    });
}

void PowerupsPanel::Place(PaperSet& set, const std::array<rt::Vec3, 3>& positions) {
    for (size_t i = 0; i < 3; ++i) {
        if (PowerupsItem* paper = set[i].Get()) paper->Transform().SetPosition(positions[i]);
    }
}

void PowerupsPanel::FillSet(PaperSet& set, const PaperBag& bag) {
    const std::array<ObjectType, 3> kinds{bag.type0, bag.type1, bag.type2};
    for (size_t i = 0; i < 3; ++i) {
        if (PowerupsItem* paper = set[i].Get()) {
            // Undoes a width left over from a flip, so reused papers appear at full size.
            paper->Transform().SetLocalScale({1, 1, 1});
            paper->FillContent(kinds[i]);
        }
    }
}

// ---- starting and leaving ---------------------------------------------------------------------

void PowerupsPanel::OnGoToBtn() {
    // Blocked during a purchase too, so a bag that is paid for but not yet drawn cannot be left
    // behind.
    if (bLockOperation) return;
    PlayClick();
    // The bag on show goes into the round; the others are lost.
    std::vector<ObjectType> powerups;
    if (!paperBagList.empty()) {
        // The kinds are copied into a local list, which stays valid when StartRound clears the
        // panel stack. Without a bag the list stays empty and the round starts without powerups.
        powerups = KindsOf(paperBagList[static_cast<size_t>(currentPaperBagIndex)]);
    }
    StartRound(powerups);
}

bool PowerupsPanel::StartRound(const std::vector<ObjectType>& powerups) {
    // Returns true once the game screen has been pushed. On false no chips were taken and no
    // powerups handed over, and the player has been shown a shop or a message.
    GameManager& round = GameManager::Instance();
    CashAsset& wallet = RecordManager::Instance().GetCashAsset();
    // A negative bet is raised to 0 before the cast; as an unsigned number -1 would become an
    // enormous price.
    const auto need = static_cast<uint64_t>(std::max(round.BetNeedChips, 0));
    if (wallet.Chips() < need) {
        if (IsPanelReady(UIPanelType::ChipsShop)) {
            UIManager::Instance().PushPanel(UIPanelType::ChipsShop);
        } else {
            UT_Helper::ShowMsgBox("This round costs " + UT_Helper::FormatThousands(need) +
                                  " chips and you have " +
                                  UT_Helper::FormatThousands(wallet.Chips()) +
                                  ". The chip shop is coming soon: lower the bet or play fewer "
                                  "cards for now.");
        }
        return false;
    }
    // Nothing is taken for a round that cannot open.
    if (!IsPanelReady(UIPanelType::Game)) {
        UT_Helper::ShowMsgBox(ComingSoonText(UIPanelType::Game));
        return false;
    }
    // The result is not needed, because the balance was compared with the same amount above.
    wallet.TryUseChips(need);
    // The powerups are handed over before the game screen is pushed, so they are in place when it
    // opens.
    for (ObjectType kind : powerups) round.AddPowerups(kind);
    UIManager& stack = UIManager::Instance();
    // Clears this panel from the stack as well, so from here on the code uses only locals and the
    // managers.
    stack.CleanPanel();
    stack.PushPanel(UIPanelType::Game);
    // An interstitial for the end of the round.
    Interstitials::LoadInterAd();
    return true;
}

void PowerupsPanel::OnGoBackBtn() {
    PlayClick();
    // With no bag there is nothing to lose and the screen closes at once. Otherwise the player is
    // warned first, and the Continue button does the leaving.
    if (paperBagList.empty()) {
        UIManager::Instance().PopPanel();
        return;
    }
    ShowOverlay(uiTransWarning, uiTransWarningContent, false);
}

void PowerupsPanel::OnClickWarningInfoContinueBtn() {
    PlayClick();
    UIManager::Instance().PopPanel();
}

void PowerupsPanel::OnClickWarningInfoCancelBtn() {
    PlayClick();
    HideOverlay(uiTransWarning, uiTransWarningContent, false);
}

void PowerupsPanel::OnClickOpenHelpBtn() {
    PlayClick();
    ShowOverlay(uiTransHelp, uiTransHelpContent, true);
    RecordManager::Instance().SetOpenPoweroutsUIYet(true);
}

void PowerupsPanel::CloseHelpInfoPanel() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayCloseEffect();
    HideOverlay(uiTransHelp, uiTransHelpContent, true);
}

// ---- the help and warning overlays ------------------------------------------------------------

float PowerupsPanel::ScreenHeight() const {
    // Climbs to the topmost object and takes its height. If that is not positive, the reference
    // height of the canvas scaler stands in, so the overlays still have a distance to travel.
    const rt::GameObject* top = &GetGameObject();
    while (top->Parent()) top = top->Parent();
    const float height = top->Transform().Size().y;
    return height > 0 ? height : rt::CanvasScaler::kReferenceResolution.y;
}

void PowerupsPanel::ShowOverlay(const rt::ObjectHandle& overlay, const rt::ObjectHandle& content,
                                bool bounce) {
    // Switched on before the content moves, so the drop can be seen. If the content is missing,
    // the overlay simply appears in place.
    UT_Helper::SetActive(overlay.Get(), true);
    rt::RectTransform* moving = TransformOf(content);
    if (!moving) return;
    // Also stops a rise still under way from HideOverlay, whose completion would otherwise switch
    // off the overlay just reopened.
    rt::KillTweensOf(moving->Owner());
    rt::Vec3 start = moving->LocalPosition();
    // Only the height is changed; x and z keep their layout values. The content starts one screen
    // height up and drops to 0.
    start.y = ScreenHeight();
    moving->SetLocalPosition(start);
    rt::TweenHandle drop = rt::DOLocalMoveY(*moving, 0, kOverlaySeconds);
    if (bounce) drop.SetEase(rt::Ease::OutBack);
}

void PowerupsPanel::HideOverlay(const rt::ObjectHandle& overlay, const rt::ObjectHandle& content,
                                bool bounce) {
    rt::RectTransform* moving = TransformOf(content);
    // With nothing to move there would be no tween to end, so the overlay is switched off
    // directly.
    if (!moving) {
        UT_Helper::SetActive(overlay.Get(), false);
        return;
    }
    rt::KillTweensOf(moving->Owner());
    rt::TweenHandle rise = rt::DOLocalMoveY(*moving, ScreenHeight(), kOverlaySeconds);
    if (bounce) rise.SetEase(rt::Ease::InBack);
    // The overlay goes off only when the content is out of view. The handle is captured by copy,
    // since the parameter is a reference and the tween ends after this call.
    rise.OnComplete([overlay] { UT_Helper::SetActive(overlay.Get(), false); });
}

}  // namespace bingo
