// The converter between chips and coins, opened from the coin shop. Two pages, chips to coins
// and coins to chips, each with a slider choosing the share of the balance to trade, the
// amount that will remain ("from") and the amount that will arrive ("to"), plus and minus
// buttons, and the change button that makes the trade and closes the converter. A page whose
// balance is 0 does nothing; the change button takes a tap only while the trade would bring
// something (too few coins for a chip bring nothing).
#pragma once

#include <cstdint>

#include "runtime/core/Handle.h"
#include "shell/BasePanel.h"

namespace rt {
class Button;
class CanvasGroup;
class Slider;
class Text;
class Toggle;
}  // namespace rt

namespace bingo {

class ConvertPanel : public BasePanel {
  public:
    // Coins paid per chip given, and chips paid per coin given (125 coins make a chip).
    static constexpr uint64_t _rateOfChips = 80;
    static constexpr float _rateOfCoin = 0.008f;
    static constexpr float _sliderStepMin = 0.01f;

    void OnEnter() override;
    void OnExitAnimDidStart() override;
    void OnExit() override;

    // Page toggles: the click sound and the page of the toggle that is on.
    void OnToggleChips(bool isOn);
    void OnToggleCoin(bool isOn);
    // Sliders moved: the page's "from" and "to" amounts.
    void OnChipsSlideValueChange(float value);
    void OnCoinSlideValueChange(float value);
    // Plus and minus: the slider one step up or down (the close sound, as the game has it).
    void OnClickChipsPlus();
    void OnClickChipsMinus();
    void OnClickCoinPlus();
    void OnClickCoinMinus();
    // Change buttons: the trade, then the converter closes.
    void OnClickChipsChangeBtn();
    void OnClickCoinChangeBtn();
    // Close button: the close sound and the pop.
    void OnClosePanel();

    float ChipsStep() const { return _sliderChipsStep; }
    float CoinStep() const { return _sliderCoinStep; }

    // Set in the template.
    rt::Ref<rt::Toggle> uiToggleChips;
    rt::Ref<rt::Toggle> uiToggleCoin;
    rt::ObjectHandle uiPageChips;
    rt::ObjectHandle uiPageCoin;
    rt::Ref<rt::Slider> uiSliderChips;
    rt::Ref<rt::Slider> uiSliderCoin;
    rt::Ref<rt::Text> uiTextChipsFrom;
    rt::Ref<rt::Text> uiTextChipsTo;
    rt::Ref<rt::Text> uiTextCoinFrom;
    rt::Ref<rt::Text> uiTextCoinTo;
    rt::Ref<rt::Button> uiBtnChipsChange;
    rt::Ref<rt::Button> uiBtnCoinChange;

  protected:
    // The converter's start: balances shown, steps from the balances, the toggled page.
    void Start() override;

  private:
    enum Side { kChips, kCoin };

    uint64_t Balance(Side side) const;
    rt::Slider* SliderOf(Side side) const;
    void ShowPage();
    void ShowTrade(Side side);
    void Step(Side side, float direction);
    void Change(Side side);
    rt::CanvasGroup* Group();

    // How far a plus or minus press moves each slider.
    float _sliderChipsStep = 0.1f;
    float _sliderCoinStep = 0.1f;
};

}  // namespace bingo
