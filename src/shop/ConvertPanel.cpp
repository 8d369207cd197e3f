/*
 * Trades a chosen share of one balance, chips or coins, for the other. One set of helpers serves
 * both pages, with Side picking the slider, texts, button and step. A slider's change handler
 * leads to ShowTrade, which previews the trade, while plus and minus only move the slider and
 * leave the preview to that handler.
 */
#include "shop/ConvertPanel.h"

#include <algorithm>

#include "record/CurrencyExchange.h"
#include "record/RecordManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/Toggle.h"
#include "runtime/ui/ToggleGroup.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"

namespace bingo {
namespace {

// The build stops when the exchange's rate and the panel's constant differ, so both must change
// together.
static_assert(CurrencyExchange::kCoinsPerChipSold == ConvertPanel::_rateOfChips);

void SetText(const rt::Ref<rt::Text>& text, uint64_t amount) {
    if (rt::Text* shown = text.Get()) shown->SetText(UT_Helper::FormatThousands(amount));
}

void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
}

void PlayClose() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayCloseEffect();
}

}  // namespace

rt::CanvasGroup* ConvertPanel::Group() {
    return GetGameObject().GetComponent<rt::CanvasGroup>();
}

// Undoes what OnExitAnimDidStart and OnExit did to the group, so a panel that is entered again is
// visible and takes taps.
void ConvertPanel::OnEnter() {
    BasePanel::OnEnter();
    if (rt::CanvasGroup* group = Group()) {
        group->SetAlpha(1);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
}

// Taps stop counting as soon as the panel starts to leave, so a second tap on a change button
// cannot trade again during the animation.
void ConvertPanel::OnExitAnimDidStart() {
    if (rt::CanvasGroup* group = Group()) group->SetInteractable(false);
    BasePanel::OnExitAnimDidStart();
}

void ConvertPanel::OnExit() {
    if (rt::CanvasGroup* group = Group()) group->SetAlpha(0);
    BasePanel::OnExit();
}

void ConvertPanel::Start() {
    const uint64_t chips = Balance(kChips);
    const uint64_t coins = Balance(kCoin);
    // ShowTrade leaves the texts alone for an empty balance, so these first values are what such a
    // page keeps.
    SetText(uiTextChipsFrom, chips);
    SetText(uiTextChipsTo, 0);
    SetText(uiTextCoinFrom, coins);
    SetText(uiTextCoinTo, 0);
    // One step moves at least one chip across.
    if (chips > 0) {
        // 5 chips give a step of 0.2, one chip; 1000 chips would give 0.001, so the minimum of
        // 0.01 applies and a press moves 10.
        _sliderChipsStep = std::max(_sliderStepMin, 1.0f / static_cast<float>(chips));
    }
    if (coins > 0) {
        // A chip costs 1 / 0.008 = 125 coins, and the one extra coin keeps float rounding from
        // landing just short of it. 1000 coins give 0.126, about 126 coins a press; 50 coins give
        // 2.52, which Step clamps to a full slider.
        _sliderCoinStep =
            std::max(_sliderStepMin, (1.0f / _rateOfCoin + 1.0f) / static_cast<float>(coins));
    }
    for (const Side side : {kChips, kCoin}) {
        // An empty balance has nothing to slide.
        if (rt::Slider* slider = SliderOf(side)) slider->SetInteractable(Balance(side) > 0);
        ShowTrade(side);
    }
    ShowPage();
}

uint64_t ConvertPanel::Balance(Side side) const {
    const CashAsset& wallet = RecordManager::Instance().GetCashAsset();
    return side == kChips ? wallet.Chips() : wallet.Coin();
}

rt::Slider* ConvertPanel::SliderOf(Side side) const {
    return (side == kChips ? uiSliderChips : uiSliderCoin).Get();
}

void ConvertPanel::ShowPage() {
    // The coin toggle's state alone decides, so the two pages are never switched on together; a
    // missing coin toggle means the chips page.
    const rt::Toggle* coinToggle = uiToggleCoin.Get();
    const bool coinPage = coinToggle && coinToggle->IsOn();
    UT_Helper::SetActive(uiPageChips.Get(), !coinPage);
    UT_Helper::SetActive(uiPageCoin.Get(), coinPage);
}

void ConvertPanel::OnToggleChips(bool isOn) {
    if (!isOn) return;
    PlayClick();
    ShowPage();
}

void ConvertPanel::OnToggleCoin(bool isOn) {
    if (!isOn) return;
    PlayClick();
    ShowPage();
}

void ConvertPanel::ShowTrade(Side side) {
    const uint64_t balance = Balance(side);
    const rt::Slider* slider = SliderOf(side);
    const float share = slider ? slider->Value() : 0;
    // With an empty balance this stands: nothing received, so the change button is disabled below.
    CurrencyExchange::Trade trade{balance, 0};
    if (balance > 0) {
        // What the other side can still hold bounds the trade, as it bounds the change.
        const CashAsset& wallet = RecordManager::Instance().GetCashAsset();
        trade = side == kChips ? CurrencyExchange::ChipsToCoin(wallet, share)
                               : CurrencyExchange::CoinToChips(wallet, share);
        SetText(side == kChips ? uiTextChipsFrom : uiTextCoinFrom, trade.remaining);
        SetText(side == kChips ? uiTextChipsTo : uiTextCoinTo, trade.received);
    }
    if (rt::Button* change = (side == kChips ? uiBtnChipsChange : uiBtnCoinChange).Get()) {
        change->SetInteractable(trade.received > 0);
    }
}

void ConvertPanel::OnChipsSlideValueChange(float /*value*/) {
    ShowTrade(kChips);
}

void ConvertPanel::OnCoinSlideValueChange(float /*value*/) {
    ShowTrade(kCoin);
}

void ConvertPanel::Step(Side side, float direction) {
    PlayClose();
    rt::Slider* slider = SliderOf(side);
    if (Balance(side) == 0 || !slider) return;
    const float next =
        slider->Value() + direction * (side == kChips ? _sliderChipsStep : _sliderCoinStep);
    // The slider's own change handler shows the new amounts.
    slider->SetValue(std::clamp(next, 0.0f, 1.0f));
}

void ConvertPanel::OnClickChipsPlus() {
    Step(kChips, 1);
}

void ConvertPanel::OnClickChipsMinus() {
    Step(kChips, -1);
}

void ConvertPanel::OnClickCoinPlus() {
    Step(kCoin, 1);
}

void ConvertPanel::OnClickCoinMinus() {
    Step(kCoin, -1);
}

// Passes on the slider's share, not the shown amounts, so the exchange works the trade out anew
// from the record.
void ConvertPanel::Change(Side side) {
    PlayClick();
    const rt::Slider* slider = SliderOf(side);
    if (Balance(side) == 0 || !slider) return;
    RecordManager& record = RecordManager::Instance();
    const bool traded = side == kChips ? CurrencyExchange::SellChips(record, slider->Value())
                                       : CurrencyExchange::BuyChips(record, slider->Value());
    // Nothing to trade (the slider at 0, or too few coins for a chip): the converter stays.
    if (traded) UIManager::Instance().PopPanel();
}

void ConvertPanel::OnClickChipsChangeBtn() {
    Change(kChips);
}

void ConvertPanel::OnClickCoinChangeBtn() {
    Change(kCoin);
}

void ConvertPanel::OnClosePanel() {
    PlayClose();
    UIManager::Instance().PopPanel();
}

}  // namespace bingo
