// The strip at the top of the lobby and of the screens before a round: head picture, name,
// level with its progress bar, the three currency counters with their "add" buttons, and a
// settings or a back button. It listens to the wallet's messages and counts up to new values.
//
// Counters show the wallet's 64-bit amounts; one too wide for its well reads shortened with a
// unit ("1.2B"), never cut off.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "common/MessageCenter.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"
#include "runtime/core/TweenHandle.h"

namespace rt {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace rt

namespace bingo {

enum class TopBarType : int32_t { None = 0, Setting = 1, Back = 2 };

class TopBar : public rt::Behaviour {
  public:
    static constexpr float kCountSeconds = 1.2f;
    static constexpr float kHeadMaxSide = 60;
    static constexpr int kNameWidthWithoutRect = 13;

    // A new bar from "Prefabs/TopBar" under the holder, stretched across it with its own
    // height, in the given mode; nullptr (logged) when the template or the holder is missing.
    static TopBar* Attach(rt::GameObject* holder, TopBarType type);

    // The settings button shows exactly for Setting, the back button exactly for Back.
    void Init(TopBarType type);

    uint64_t Coin() const { return shown_[0]; }
    uint64_t Chips() const { return shown_[1]; }
    uint64_t Keys() const { return shown_[2]; }
    // Store the value and show it grouped ("125,300"), shortened when too wide.
    void SetCoin(uint64_t value);
    void SetChips(uint64_t value);
    void SetKeys(uint64_t value);

    void FreshHeadIcon(int32_t index);
    void FreshUserName(const std::string& name);
    // Level progress: at once, or counted up over 1.2 s.
    void FillUpgradeProcess();
    void FreshUpgradeProcess();
    // "Lv." and the level.
    void FreshGradeInfo();

    // Name fitting, in the name text's font and size.
    std::string StripLengthWithSuffix(const std::string& input, int maxWidth,
                                      const std::string& suffix);
    std::string StripLength(const std::string& input, int maxWidth);
    int CalculateLengthOfText(const std::string& message);

    // Buttons.
    void OnClickHead();
    void OnClickName();
    void OnClickAddCoin();
    void OnClickAddChips();
    void OnClickAddKeys();
    void OnClickSetting();
    void OnClickBack();

    // What the back button does; set by the screen that owns the bar.
    std::function<void()> delegateOnClickBackBtn;

    // ---- the layout (wired by the template) ----------------------------------------------------
    rt::Ref<rt::Image> uiImageHead;
    rt::Ref<rt::Text> uiTextName;
    rt::Ref<rt::Slider> uiSliderExp;
    rt::Ref<rt::Text> uiTextLevel;
    rt::Ref<rt::Text> uiTextCoin, uiTextChips, uiTextKeys;
    rt::ObjectHandle uiSettingBtn, uiBackBtn;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    enum Counter { kCoin = 0, kChips = 1, kKeys = 2 };

    void Show(Counter counter, uint64_t value);
    void CountTo(Counter counter, const KeyValuesUpdate& kv);
    rt::Text* CounterText(Counter counter) const;
    float ProgressRatio() const;

    std::array<uint64_t, 3> shown_{};
    std::array<rt::TweenRef, 3> counting_;
    // Coins, chips, keys, progress, level, head, name.
    std::array<DelMessageDelivery, 7> handlers_;
};

}  // namespace bingo
