// The golden egg: what its pot holds, and the purchase that opens it. Once the store has been
// paid the egg is smashed: the pot goes into the wallet and the egg is refilled in one save
// (with the paid egg taken off the purchases still owed), the shell opens, the coins and
// chips fly to the top bar, and the dialog closes by itself. A paid egg the dialog did not
// see (it was closed, or the game was killed) is smashed when the dialog next opens.
#pragma once

#include <array>
#include <cstdint>

#include "common/MessageCenter.h"
#include "record/GoldenEggPot.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Math.h"
#include "shell/BasePanel.h"
#include "tables/ObjectType.h"

namespace rt {
class Animator;
class Text;
}  // namespace rt

namespace bingo {

class TopBar;

class SmashEggPanel : public BasePanel {
  public:
    static constexpr float _enterInterval = 0.45f;
    static constexpr float _autoFinishTimeLength = 2.0f;
    static constexpr float kShakeSeconds = 2.5f;
    static constexpr float kLightTurnSeconds = 2.5f;
    static constexpr int kMaxIcons = 10;
    static constexpr float kIconGap = 0.1f;
    static constexpr const char* kSmashState = "MashEgg";
    static constexpr const char* kSmashEndEvent = "CB_OpenAnimComplete";

    // Opaque; listens for the store's grant; the pot's amounts; the groups slide in.
    void OnEnter() override;
    // Untouchable, close button gone, no more grants heard; the groups slide out.
    void OnExitAnimDidStart() override;
    // In front again: an egg whose time to close came while it was covered closes now.
    void OnResume() override;
    // Transparent, then destroyed.
    void OnExit() override;

    // The buy button: the store is asked for the egg.
    void OnClickOpenBtn();
    // The close button.
    void OnClickClosePanel();
    // "InAppPurchase": the egg was paid (other keys are not the egg's).
    void Delegate_InAppPurchase(const KeyValuesUpdate& kv);
    // The end of "MashEgg": the shell opens and the pot flies out.
    void CB_OpenAnimComplete();

    // What the smash paid (empty before a smash).
    const GoldenEggPot::Amounts& Paid() const { return paid_; }
    bool Smashed() const { return smashed_; }

    // ---- the layout (wired by the template) ------------------------------------------------
    std::array<rt::ObjectHandle, 3> uiGroups;  // right, left, top
    rt::ObjectHandle uiGmObjEgg;
    rt::ObjectHandle uiGmObjEggPicture;
    rt::ObjectHandle uiGmObjEggInfo;
    rt::ObjectHandle uiGmObjShell;
    rt::ObjectHandle uiGmObjShellInfo;
    rt::ObjectHandle uiGmObjShellLight;
    rt::Ref<rt::Text> uiTextCoin;
    rt::Ref<rt::Text> uiTextChips;
    rt::Ref<rt::Text> uiTextWonCoin;
    rt::Ref<rt::Text> uiTextWonChips;
    rt::ObjectHandle uiFlyRoot;
    rt::ObjectHandle uiCoinAim;
    rt::ObjectHandle uiChipAim;
    rt::ObjectHandle uiCloseBtn;
    rt::Ref<rt::Animator> uiAnimator;
    rt::ObjectHandle m_uiTransTopBarAddto;

  protected:
    void Awake() override;
    // First show: the top bar, whose counters the pot flies into.
    void Start() override;
    void OnDestroy() override;

  private:
    enum Group { kRight = 0, kLeft = 1, kTop = 2 };

    void ShowEgg(bool whole);
    // The close after the flights: the egg's own pop, once it is the panel in front.
    void CloseItself();
    void EntryFinished();
    // Smashes the egg when a paid one is owed and none is being smashed.
    void SmashIfOwed();
    void StopListening();

    // The flights aim at the top bar's counters, which count up as the last icon of each
    // kind lands.
    void AimAtTopBar();
    void ReleaseOnLanding(ObjectType kind, uint64_t amount, double lastStart);

    DelMessageDelivery handler_;
    rt::Ref<TopBar> topBar_;
    std::array<rt::Vec3, 3> offPositions_{};
    bool firstShowDone_ = false;
    bool _finishing = false;
    bool smashed_ = false;
    bool exiting_ = false;
    bool closeWhenInFront_ = false;
    GoldenEggPot::Amounts paid_;
};

}  // namespace bingo
