// The bet screen before a round: the bet per card from the stage's table and the number of
// cards, both remembered when the player changed them, what one to four bingos pay at the
// chosen bet, the puzzle pieces a card carries and the total cost. Going on hands the choice
// to the round object and opens the powerups screen; the chips are taken there.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "runtime/core/Handle.h"
#include "shell/BasePanel.h"

namespace rt {
class Button;
class CanvasGroup;
class Text;
}  // namespace rt

namespace bingo {

class TopBar;

class BetPanel : public BasePanel {
  public:
    static constexpr double kJackpotRefreshSeconds = 2.0;
    static constexpr int32_t kPayRows = 4;

    void OnEnter() override;
    void OnPause() override;
    void OnResume() override;
    void OnExit() override;

    // Buttons (bound in the template); the top bar's back button calls OnGoBackBtn.
    void OnAddBetPerCard();
    void OnReduceBetPerCard();
    void OnAddCardNum();
    void OnReduceCardNum();
    void OnGoToBtn();
    void OnGoBackBtn();

    // Hands a choice to the round: the stake, bet per card, cards, whether the bet reaches
    // the stage's mega unlock, and the puzzle pieces per card. The chips are not taken here.
    static void HandChoiceToRound(int32_t bet, int32_t cards, int32_t unlockMegaBet,
                                  int32_t jigsawPerCard);

    // The choice on show.
    int32_t BetNumSelect() const { return _betNumSelect; }
    int32_t CardNumSelect() const { return _cardNumSelect; }
    int32_t CardNumMax() const { return _cardNumMax; }
    bool PuzzlesComplete() const { return _puzzlesComplete; }
    const std::vector<int32_t>& BetNumList() const { return _betNumList; }

    // ---- the layout (wired by the template) --------------------------------------------------
    rt::ObjectHandle uiTransTopBarHolder;
    rt::Ref<rt::Text> uiTextTitle;
    rt::Ref<rt::Text> uiTextJackpot;
    std::array<rt::Ref<rt::Text>, kPayRows> uiTextPay;
    rt::Ref<rt::Text> uiTextPuzzle;
    rt::Ref<rt::Text> uiTextBet;
    rt::Ref<rt::Text> uiTextCardNum;
    rt::Ref<rt::Text> uiTextTotal;
    rt::Ref<rt::Button> uiBtnBetMinus, uiBtnBetPlus, uiBtnCardMinus, uiBtnCardPlus;
    std::array<rt::ObjectHandle, 6> m_uiTransPlayCardTitle;
    rt::ObjectHandle uiGmObj_Jackpot;
    rt::ObjectHandle uiGmObj_JackpotLock;
    rt::ObjectHandle uiGmObj_MegaLock;

  protected:
    void Start() override;
    void Update() override;

  private:
    void LoadData();
    void FreshBetPerCardWithData();
    void FreshCardNumWithData();
    void FreshTotal();
    void FreshJackpotAward();
    void PushConfigData();
    int32_t PuzzlePerCard() const;
    void SetInput(bool on);

    std::vector<int32_t> _betNumList;
    std::vector<int32_t> _puzzleNumPerCardList;
    int32_t _betIndexMin = 0;
    int32_t _betIndexMax = 0;
    int32_t _betIndexSelect = 0;
    int32_t _betNumSelect = 0;
    int32_t _betUnlockMega = 0;
    int32_t _cardNumMin = 1;
    int32_t _cardNumMax = 1;
    int32_t _cardNumSelect = 1;
    bool _editedBetNum = false;
    bool _editedCardNum = false;
    bool _puzzlesComplete = false;
    double _lastJackpotAwardTime = 0;
    rt::Ref<TopBar> topBar_;
};

}  // namespace bingo
