/*
 * Lets the player choose the bet per card and the number of cards for the current stage, then
 * hands that choice to the round. OnEnter loads the stage's limits and the starting choice, then
 * draws them. The stepper handlers change the selection within those limits and redraw the part
 * that depends on it. Leaving in either direction stores the edited numbers as the player's
 * custom, but only going on fills in GameManager and opens the power-up panel. The jackpot figure
 * is refreshed on its own timer from Update.
 */
#include "round/BetPanel.h"

#include <charconv>
#include <sstream>

#include "engine/GameManager.h"
#include "record/RecordManager.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "shell/SoundManager.h"
#include "shell/TopBar.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"
#include "tables/CSVManager.h"

namespace bingo {
namespace {

void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
}

// Empty entries between commas are kept, but a final comma adds none: "5,,10," gives "5", "" and
// "10". An empty text gives no parts.
std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, ',')) parts.push_back(part);
    return parts;
}

// An entry must be a complete int32_t; otherwise it is logged and left out, so the result can be
// shorter than parts. The word in what serves the log alone.
std::vector<int32_t> ParseNumbers(const std::vector<std::string>& parts, const char* what) {
    std::vector<int32_t> numbers;
    for (const std::string& part : parts) {
        int32_t value = 0;
        const char* end = part.data() + part.size();
        const auto [at, error] = std::from_chars(part.data(), end, value);
        if (error != std::errc() || at != end) {
            rt::Log::Error(std::string("BetPanel: ") + what + " holds \"" + part + "\"");
            continue;
        }
        numbers.push_back(value);
    }
    return numbers;
}

// A stepper reads as usable or not by its picture as well as by its tint.
void SetStepper(rt::Button* button, bool on, const char* picture) {
    if (!button) return;
    button->SetInteractable(on);
    auto* image = button->GetGameObject().GetComponent<rt::Image>();
    // The off picture shares the path of the usable one: "UI/Bet/plus" becomes "UI/Bet/plus_off".
    UT_Helper::ChangeSpriteOfImage(image, std::string(picture) + (on ? "" : "_off"));
}

void SetNumber(rt::Text* text, int64_t value, bool pulse) {
    if (!text) return;
    // Negative values are raised to 0 before the cast, since -1 as unsigned would show as a
    // twenty-digit number.
    text->SetText(UT_Helper::FormatThousands(static_cast<uint64_t>(std::max<int64_t>(value, 0))));
    if (pulse) UT_Helper::Sequence_NumberChange(text);
}

}  // namespace

// ---- the panel's life ---------------------------------------------------------------------------

void BetPanel::Start() {
    TopBar* bar = TopBar::Attach(uiTransTopBarHolder, TopBarType::Back);
    if (!bar) return;
    topBar_ = rt::Ref<TopBar>(bar);
    // The bar keeps this callback, so it holds a Ref and tests it on each click instead of
    // capturing a bare pointer to the panel.
    bar->delegateOnClickBackBtn = [self = rt::Ref<BetPanel>(this)] {
        if (BetPanel* panel = self.Get()) panel->OnGoBackBtn();
    };
}

// Both switches move together: entering and resuming turn them on, pausing and exiting turn them
// off.
void BetPanel::SetInput(bool on) {
    if (auto* group = GetGameObject().GetComponent<rt::CanvasGroup>()) {
        group->SetInteractable(on);
        group->SetBlocksRaycasts(on);
    }
}

void BetPanel::OnEnter() {
    BasePanel::OnEnter();
    if (auto* group = GetGameObject().GetComponent<rt::CanvasGroup>()) group->SetAlpha(1);
    SetInput(true);
    // A new visit starts unedited, so leaving without touching a stepper stores nothing.
    _editedBetNum = false;
    _editedCardNum = false;
    // Must come before the Fresh calls, which draw the selection and limits it sets.
    LoadData();
    FreshBetPerCardWithData();
    FreshCardNumWithData();
    FreshJackpotAward();
}

void BetPanel::OnPause() {
    SetInput(false);
    BasePanel::OnPause();
}

void BetPanel::OnResume() {
    SetInput(true);
    BasePanel::OnResume();
}

void BetPanel::OnExit() {
    if (auto* group = GetGameObject().GetComponent<rt::CanvasGroup>()) group->SetAlpha(0);
    SetInput(false);
    BasePanel::OnExit();
}

void BetPanel::Update() {
    const double now = GetEngine().GetClock().RealtimeSinceStartup();
    if (now - _lastJackpotAwardTime >= kJackpotRefreshSeconds) FreshJackpotAward();
}

// ---- the stage's data -------------------------------------------------------------------------

void BetPanel::LoadData() {
    const int32_t stage = GameManager::Instance().StageIndex;
    if (rt::Text* title = uiTextTitle.Get()) title->SetText("Stage " + std::to_string(stage));
    const CF_StageConfig::DataEntry* entry = CSVManager::StageEntry(stage);
    if (!entry || entry->kBetRange().empty()) {
        rt::Log::Error("BetPanel: stage " + std::to_string(stage) + " has no bets");
        return;
    }
    const RecordManager& record = RecordManager::Instance();
    const std::vector<std::string> bets = SplitCommas(entry->kBetRange());
    std::string wanted = std::to_string(entry->iBetDefault());
    const std::string customary = std::to_string(record.CustomaryBetNum());
    // The player's usual bet wins over the stage's default only if this stage offers it. With bets
    // "5,10,20" and default 10, a usual bet of 20 selects index 2, while 50 falls back to 10 at
    // index 1.
    if (record.CustomaryBetNum() > 0 &&
        std::find(bets.begin(), bets.end(), customary) != bets.end()) {
        wanted = customary;
    }
    _betNumList = ParseNumbers(bets, "the bets");
    if (_betNumList.empty()) return;
    const int32_t wantedBet = std::atoi(wanted.c_str());
    const auto found = std::find(_betNumList.begin(), _betNumList.end(), wantedBet);
    // A default that is not in the list selects the first bet.
    _betIndexSelect =
        found == _betNumList.end() ? 0 : static_cast<int32_t>(found - _betNumList.begin());
    _betNumSelect = _betNumList[static_cast<size_t>(_betIndexSelect)];
    _betIndexMax = static_cast<int32_t>(_betNumList.size()) - 1;

    // Cleared even when the new stage has no list, or the pieces of the stage shown before would
    // remain.
    _puzzleNumPerCardList.clear();
    if (!entry->kPuzzlePerCard().empty()) {
        _puzzleNumPerCardList = ParseNumbers(SplitCommas(entry->kPuzzlePerCard()), "the pieces");
    }

    // Above level 2 the stage's own card limit no longer counts. Up to level 2 the smaller of the
    // two limits holds.
    _cardNumMax = record.Level() > 2 ? GameManager::PlayCardNumMax
                                     : std::min(entry->iCardMaxNum(), GameManager::PlayCardNumMax);
    const int32_t customaryCards = record.CustomaryCardNum();
    // A usual count above the present limit is not cut down to it: 4 with a limit of 2 gives the
    // stage's default.
    _cardNumSelect = customaryCards > 0 && customaryCards <= _cardNumMax ? customaryCards
                                                                         : entry->iCardDefaultNum();

    UT_Helper::SetActive(uiGmObj_Jackpot.Get(), entry->iJackpot() > 0);
    _betUnlockMega = entry->iUnlockMega();
    _puzzlesComplete = UT_Helper::GetPuzzlesCompleteProcess(stage) >= entry->iPuzzleSize();
}

// The pieces list runs parallel to the bet list, so the bet's index serves both. A bet beyond the
// end of the list gives 0, as does a stage whose puzzle is already complete.
int32_t BetPanel::PuzzlePerCard() const {
    if (_puzzlesComplete) return 0;
    const auto at = static_cast<size_t>(_betIndexSelect);
    return at < _puzzleNumPerCardList.size() ? _puzzleNumPerCardList[at] : 0;
}

// ---- what the screen shows --------------------------------------------------------------------

void BetPanel::FreshBetPerCardWithData() {
    // A bet equal to the threshold unlocks: with 20 required, 10 is locked and 20 is open.
    // HandChoiceToRound uses the same boundary, so the locks shown agree with the round.
    const bool locked = _betNumSelect < _betUnlockMega;
    UT_Helper::SetActive(uiGmObj_JackpotLock.Get(), locked);
    UT_Helper::SetActive(uiGmObj_MegaLock.Get(), locked);
    for (int32_t bingos = 1; bingos <= kPayRows; ++bingos) {
        // Rows are counted from one bingo but stored from 0. Two bingos at a bet of 10 show 20 in
        // the row at index 1.
        SetNumber(uiTextPay[static_cast<size_t>(bingos - 1)].Get(),
                  UT_Helper::GetBingoAwardChips(bingos, _betNumSelect), true);
    }
    SetNumber(uiTextPuzzle.Get(), PuzzlePerCard(), true);
    SetNumber(uiTextBet.Get(), _betNumSelect, false);
    // A stepper is switched off at its end of the range: with three bets and index 2 selected,
    // plus is off.
    SetStepper(uiBtnBetMinus.Get(), _betIndexSelect > _betIndexMin, "UI/Bet/minus");
    SetStepper(uiBtnBetPlus.Get(), _betIndexSelect < _betIndexMax, "UI/Bet/plus");
    // The total depends on bet and cards alike, so both refreshes end with it.
    FreshTotal();
}

void BetPanel::FreshCardNumWithData() {
    SetNumber(uiTextCardNum.Get(), _cardNumSelect, false);
    SetStepper(uiBtnCardMinus.Get(), _cardNumSelect > _cardNumMin, "UI/Bet/minus");
    SetStepper(uiBtnCardPlus.Get(), _cardNumSelect < _cardNumMax, "UI/Bet/plus");
    for (size_t i = 0; i < m_uiTransPlayCardTitle.size(); ++i) {
        // The first _cardNumSelect titles are shown: for 2 cards, those at index 0 and 1.
        UT_Helper::SetActive(m_uiTransPlayCardTitle[i].Get(),
                             static_cast<int32_t>(i) < _cardNumSelect);
    }
    FreshTotal();
}

void BetPanel::FreshTotal() {
    // Widened before multiplying, so the product is formed in 64 bits.
    SetNumber(uiTextTotal.Get(), int64_t{_betNumSelect} * _cardNumSelect, false);
}

void BetPanel::FreshJackpotAward() {
    // Stamped before the checks below, so when there is nothing to show Update still waits a full
    // interval before trying again.
    _lastJackpotAwardTime = GetEngine().GetClock().RealtimeSinceStartup();
    rt::Text* text = uiTextJackpot.Get();
    const auto& jackpots = RecordManager::Instance().GetCashAsset().jackpotCurrentAward;
    const int32_t stage = GameManager::Instance().StageIndex;
    if (!text || jackpots.empty() || stage < 1 || static_cast<size_t>(stage) > jackpots.size()) {
        return;
    }
    // Stages count from 1, so stage 3 reads the pool at index 2.
    text->SetText(UT_Helper::FormatThousands(jackpots[static_cast<size_t>(stage - 1)]));
}

// ---- changing the choice ----------------------------------------------------------------------

void BetPanel::OnAddBetPerCard() {
    PlayClick();
    // The click itself marks the bet as edited, even when the selection is already at its limit
    // and stays the same.
    _editedBetNum = true;
    if (_betNumList.empty()) return;
    // The index is clamped before it is used, so the lookup below stays inside the list. The
    // number is then read again from the list to keep the two in step.
    _betIndexSelect = std::min(_betIndexSelect + 1, _betIndexMax);
    _betNumSelect = _betNumList[static_cast<size_t>(_betIndexSelect)];
    FreshBetPerCardWithData();
}

void BetPanel::OnReduceBetPerCard() {
    PlayClick();
    _editedBetNum = true;
    if (_betNumList.empty()) return;
    _betIndexSelect = std::max(_betIndexSelect - 1, _betIndexMin);
    _betNumSelect = _betNumList[static_cast<size_t>(_betIndexSelect)];
    FreshBetPerCardWithData();
}

void BetPanel::OnAddCardNum() {
    PlayClick();
    _editedCardNum = true;
    // Cards have no list behind them; the count itself is stepped and clamped.
    _cardNumSelect = std::min(_cardNumSelect + 1, _cardNumMax);
    FreshCardNumWithData();
}

void BetPanel::OnReduceCardNum() {
    PlayClick();
    _editedCardNum = true;
    _cardNumSelect = std::max(_cardNumSelect - 1, _cardNumMin);
    FreshCardNumWithData();
}

void BetPanel::PushConfigData() {
    RecordManager& record = RecordManager::Instance();
    // Only numbers the player touched are stored. An accepted default is not turned into a custom
    // that would override the defaults of other stages.
    if (_editedBetNum) record.SetCustomaryBetNum(_betNumSelect);
    if (_editedCardNum) record.SetCustomaryCardNum(_cardNumSelect);
}

// ---- leaving ----------------------------------------------------------------------------------

void BetPanel::OnGoToBtn() {
    PlayClick();
    PushConfigData();
    // The round's values are in place before the next panel is pushed, so that panel can read them
    // from the start.
    HandChoiceToRound(_betNumSelect, _cardNumSelect, _betUnlockMega, PuzzlePerCard());
    UIManager::Instance().PushPanel(UIPanelType::Powerups);
}

void BetPanel::HandChoiceToRound(int32_t bet, int32_t cards, int32_t unlockMegaBet,
                                 int32_t jigsawPerCard) {
    GameManager& round = GameManager::Instance();
    // A bet of 10 on 3 cards needs 30 chips. With an unlock bet of 20, UnlockMega is then false.
    round.BetNeedChips = bet * cards;
    round.BetPerCard = bet;
    round.PlayCardNum = cards;
    round.UnlockMega = bet >= unlockMegaBet;
    round.JigsawNum = jigsawPerCard;
}

void BetPanel::OnGoBackBtn() {
    // Going back keeps the edited numbers for the next visit but leaves the round's values in
    // GameManager untouched.
    PushConfigData();
    UIManager::Instance().PopPanel();
}

}  // namespace bingo
