// The last screen before a round: paper bags of three random powerups bought for coins (a
// normal draw, or a dearer VIP draw that favours the stronger kinds), paged through with the
// arrows; the bag on show when the round starts goes into it. Starting takes the bet's chips,
// hands the three kinds to the round object, empties the stack and opens the round.
//
// A shop opened from here lies over this screen, which hides meanwhile and comes back as it
// was, with the bags already bought; a notice is read over it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "runtime/core/Handle.h"
#include "runtime/core/Math.h"
#include "shell/BasePanel.h"
#include "tables/ObjectType.h"

namespace rt {
class Button;
class Text;
}  // namespace rt

namespace bingo {

class PowerupsItem;
class TopBar;

class PowerupsPanel : public BasePanel {
  public:
    struct PaperBag {
        ObjectType type0 = ObjectType::None;
        ObjectType type1 = ObjectType::None;
        ObjectType type2 = ObjectType::None;
        bool operator==(const PaperBag&) const = default;
    };
    using PaperSet = std::array<rt::Ref<PowerupsItem>, 3>;

    static constexpr float kSlideSeconds = 0.8f;
    static constexpr float kHalfTurnSeconds = 0.5f;
    static constexpr float kOverlaySeconds = 0.5f;

    // The draws: a whole number r from 1 to 100 picks the groups, then kinds are picked
    // without repetition within a group, each uniformly among those left.
    static PaperBag DrawFlashCard_StandData();
    static PaperBag DrawFlashCard_VIPData();

    // Starts the round: the bet's chips taken, the powerups handed to the round in order, the
    // stack emptied, the round screen pushed, the end's interstitial asked for. Without the
    // chips (the chip shop opens, or the player is told) or a round screen nothing happens and
    // nothing is taken: false.
    static bool StartRound(const std::vector<ObjectType>& powerups);

    void OnEnter() override;
    void OnPause() override;
    void OnResume() override;
    void OnExit() override;

    // Buttons (bound in the template); the top bar's back button calls OnGoBackBtn.
    void OnClickDrawBtnNormal();
    void OnClickDrawBtnVIP();
    void PaperBag_OnClickPrev();
    void PaperBag_OnClickNext();
    void OnGoToBtn();
    void OnGoBackBtn();
    void OnClickOpenHelpBtn();
    void CloseHelpInfoPanel();
    void OnClickWarningInfoCancelBtn();
    void OnClickWarningInfoContinueBtn();

    const std::vector<PaperBag>& PaperBags() const { return paperBagList; }
    int32_t CurrentPaperBagIndex() const { return currentPaperBagIndex; }
    bool Locked() const { return bLockOperation; }
    // The set of papers on show.
    const PaperSet& ShownPapers() const { return imagePaperBagIndex == 0 ? uiItem0 : uiItem1; }

    // ---- the layout (wired by the template) --------------------------------------------------
    rt::ObjectHandle uiTransTopBarHolder;
    PaperSet uiItem0, uiItem1;
    rt::ObjectHandle uiTransLeft, uiTransRight;  // three slot markers each
    rt::Ref<rt::Button> uiBtnPrev, uiBtnNext;
    rt::Ref<rt::Text> uiTextBagIndex;
    rt::ObjectHandle uiTransHelp, uiTransHelpContent;
    rt::ObjectHandle uiTransWarning, uiTransWarningContent;

  protected:
    void Start() override;
    void Update() override;

  private:
    PaperSet& OnShow() { return imagePaperBagIndex == 0 ? uiItem0 : uiItem1; }
    PaperSet& Incoming() { return imagePaperBagIndex == 0 ? uiItem1 : uiItem0; }
    void SetCurrentPaperBagIndex(int32_t index);
    void Buy(bool vip);
    void CardFlip(bool vip, bool withSound);
    void DrawFlashCard();
    void Page(int32_t step);
    void Place(PaperSet& set, const std::array<rt::Vec3, 3>& positions);
    void FillSet(PaperSet& set, const PaperBag& bag);
    void SetVisible(bool on);
    void ShowOverlay(const rt::ObjectHandle& overlay, const rt::ObjectHandle& content, bool bounce);
    void HideOverlay(const rt::ObjectHandle& overlay, const rt::ObjectHandle& content, bool bounce);
    float ScreenHeight() const;

    std::vector<PaperBag> paperBagList;
    int32_t currentPaperBagIndex = 0;
    int32_t imagePaperBagIndex = 0;
    std::array<rt::Vec3, 3> leftPos{}, centerPos{}, rightPos{};
    bool bLockOperation = false;
    rt::Ref<TopBar> topBar_;
};

}  // namespace bingo
