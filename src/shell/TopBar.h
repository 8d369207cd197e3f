// The strip at the top of the lobby and of the dialogs that carry it: head picture, name,
// level with its progress bar, the three counters with their "add" buttons, and a settings or a
// back button. It follows the wallet's messages and counts its counters up to their new values.
//
// A screen that pays before it shows the payment (the round's summary pays the whole round when
// it opens) holds amounts back: the counter, or for EXP the level progress in counted rounds,
// shows the record's value less what is held, and counts up as each part is released.
//
// Counters show the wallet's 64-bit amounts; one too wide for its well reads in its own unit
// ("2.1B"), never cut off. A button whose screen is not in the game yet says so in the notice
// box.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/MessageCenter.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"
#include "runtime/core/TweenHandle.h"
#include "tables/ObjectType.h"

namespace rt {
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

    // A new top bar from its template under holder, at its origin with scale one, stretched
    // across the holder with its own height, initialised for type; nullptr without template.
    static TopBar* Attach(rt::GameObject& holder, TopBarType type);
    // The same for a holder that may be gone (nullptr then).
    static TopBar* Attach(const rt::ObjectHandle& holder, TopBarType type);

    // The settings button shows for Setting, the back button for Back.
    void Init(TopBarType type);

    // The counters as shown, with thousands separators.
    uint64_t Coin() const { return coin_.shown; }
    uint64_t Chips() const { return chips_.shown; }
    uint64_t Keys() const { return keys_.shown; }
    void SetCoin(uint64_t value);
    void SetChips(uint64_t value);
    void SetKeys(uint64_t value);

    // Holds back part of a counter (Coin, Chips, Keys) or of the level progress (EXP).
    void HoldBack(ObjectType kind, uint64_t amount);
    // Lets part of what is held land: the counter counts up to its new value. For EXP the bar
    // moves when the progress message follows.
    void Release(ObjectType kind, uint64_t amount);
    // Where a flown award icon lands: the counter's text, or the progress bar for EXP.
    rt::GameObject* AimOf(ObjectType kind) const;

    // The head picture of a built-in head (below 1000) or of a cached uploaded one.
    void FreshHeadIcon(int32_t index);
    // No head picture is drawn larger than the frame.
    static void FitHead(rt::Image& image);
    // The name, shortened with "..." to fit its box.
    void FreshUserName(const std::string& name);
    // The progress bar at once / moved over 1.2 s, then the level-up check.
    void FillUpgradeProcess();
    void FreshUpgradeProcess();
    // "Lv." and the level.
    void FreshGradeInfo();

    // Name fitting in the name text's font.
    std::string StripLengthWithSuffix(const std::string& input, int maxWidth,
                                      const std::string& suffix);
    std::string StripLength(const std::string& input, int maxWidth);
    int CalculateLengthOfText(const std::string& message);

    // What the back button does; set by the screen that owns the bar.
    std::function<void()> delegateOnClickBackBtn;

    // Parts, wired by the template.
    rt::Ref<rt::Image> uiImageHead;
    rt::Ref<rt::Text> uiTextName;
    rt::Ref<rt::Slider> uiSliderExp;
    rt::Ref<rt::Text> uiTextLevel;
    rt::Ref<rt::Text> uiTextCoin;
    rt::Ref<rt::Text> uiTextChips;
    rt::Ref<rt::Text> uiTextKeys;
    rt::ObjectHandle uiSettingBtn;
    rt::ObjectHandle uiBackBtn;

    // Button handlers (each plays the click sound first).
    void OnClickHead();
    void OnClickName();
    void OnClickAddCoin();
    void OnClickAddChips();
    void OnClickAddKeys();
    void OnClickSetting();
    void OnClickBack();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    struct Counter {
        uint64_t shown = 0;
        uint64_t held = 0;
        rt::TweenHandle count;
    };
    Counter* CounterOf(ObjectType kind);
    uint64_t WalletValue(ObjectType kind) const;
    void ShowCounter(ObjectType kind, uint64_t value);
    // Counts the counter from what it shows to value less what is held.
    void CountTo(ObjectType kind, uint64_t value);
    float ProgressRatio() const;

    Counter coin_, chips_, keys_;
    uint64_t heldRounds_ = 0;
    rt::TweenHandle progressTween_;
    // The seven wallet listeners: coins, chips, keys, progress, level, head, name.
    DelMessageDelivery coinHandler_, chipsHandler_, keysHandler_, progressHandler_, levelHandler_,
        headHandler_, nameHandler_;
};

}  // namespace bingo
