#include "shell/TopBar.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/SysDefine.h"
#include "record/RecordManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/UITweens.h"
#include "shell/ComingScreens.h"
#include "shell/NumberText.h"
#include "shell/ResourcesManager.h"
#include "shell/SoundManager.h"
#include "shell/UT_Helper.h"

namespace bingo {
namespace {

void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
}

// The wallet sends its amounts as decimal text; anything else is refused with a log line.
bool ParseAmount(const KeyValuesUpdate& kv, uint64_t* amount) {
    const auto* text = std::get_if<std::string>(&kv.Values());
    if (text) {
        const char* end = text->data() + text->size();
        const auto [at, error] = std::from_chars(text->data(), end, *amount);
        if (error == std::errc() && at == end && !text->empty()) return true;
    }
    rt::Log::Error("TopBar: " + kv.Key() + " carries no amount");
    return false;
}

// The byte length of the UTF-8 character that starts with `lead`.
size_t CharLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xe) return 3;
    if ((lead >> 3) == 0x1e) return 4;
    return 1;
}

}  // namespace

TopBar* TopBar::Attach(rt::GameObject* holder, TopBarType type) {
    ResourcesManager* resources = ResourcesManager::GetInstance();
    rt::GameObject* object =
        holder && resources ? resources->LoadAsset(SysDefine::PrefabPath_TopBar, false) : nullptr;
    TopBar* bar = object ? object->GetComponent<TopBar>() : nullptr;
    if (!bar) {
        rt::Log::Error("TopBar: no top bar could be made");
        return nullptr;
    }
    object->SetParent(holder);
    rt::RectTransform& transform = object->Transform();
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalScale({1, 1, 1});
    // Stretched across the holder by its anchors, with its own height.
    const float height = transform.Size().y;
    transform.SetSizeDelta({0, 0});
    transform.SetSize({transform.Size().x, height});
    bar->Init(type);
    return bar;
}

void TopBar::Init(TopBarType type) {
    UT_Helper::SetActive(uiSettingBtn.Get(), type == TopBarType::Setting);
    UT_Helper::SetActive(uiBackBtn.Get(), type == TopBarType::Back);
}

// ---- creation and first frame -------------------------------------------------------------------

void TopBar::Awake() {
    using S = SysDefine;
    handlers_ = {
        DelMessageDelivery([this](const KeyValuesUpdate& kv) {
            if (kv.Key() == S::MsgInfo_CashAsset_CoinChange) CountTo(kCoin, kv);
        }),
        DelMessageDelivery([this](const KeyValuesUpdate& kv) {
            if (kv.Key() == S::MsgInfo_CashAsset_ChipsChange) CountTo(kChips, kv);
        }),
        DelMessageDelivery([this](const KeyValuesUpdate& kv) {
            if (kv.Key() == S::MsgInfo_CashAsset_KeysChange) CountTo(kKeys, kv);
        }),
        DelMessageDelivery([this](const KeyValuesUpdate& kv) {
            if (kv.Key() == S::MsgInfo_CashAsset_ExpChange) FreshUpgradeProcess();
        }),
        DelMessageDelivery([this](const KeyValuesUpdate& kv) {
            if (kv.Key() == S::MsgInfo_CashAsset_UpgradeChange) FreshGradeInfo();
        }),
        DelMessageDelivery([this](const KeyValuesUpdate& kv) {
            if (kv.Key() != S::MsgInfo_CashAsset_HeadIndexChange) return;
            const auto* text = std::get_if<std::string>(&kv.Values());
            int32_t index = 0;
            if (text && std::from_chars(text->data(), text->data() + text->size(), index).ec ==
                            std::errc()) {
                FreshHeadIcon(index);
            }
        }),
        DelMessageDelivery([this](const KeyValuesUpdate& kv) {
            if (kv.Key() != S::MsgInfo_CashAsset_UserNameChange) return;
            if (const auto* text = std::get_if<std::string>(&kv.Values())) FreshUserName(*text);
        }),
    };
    for (const auto& handler : handlers_)
        MessageCenter::AddMsgListener(S::MsgType_CashAsset, handler);
}

void TopBar::OnDestroy() {
    for (const auto& handler : handlers_) {
        MessageCenter::RemoveMsgListener(SysDefine::MsgType_CashAsset, handler);
    }
}

void TopBar::Start() {
    const RecordManager& record = RecordManager::Instance();
    const CashAsset& wallet = record.GetCashAsset();
    FreshHeadIcon(wallet.HeadIndex());
    FreshUserName(record.UserName());
    FillUpgradeProcess();
    FreshGradeInfo();
    SetCoin(wallet.Coin());
    SetChips(wallet.Chips());
    SetKeys(wallet.Keys());
}

// ---- counters ---------------------------------------------------------------------------------

rt::Text* TopBar::CounterText(Counter counter) const {
    switch (counter) {
        case kCoin:
            return uiTextCoin.Get();
        case kChips:
            return uiTextChips.Get();
        case kKeys:
            return uiTextKeys.Get();
    }
    return nullptr;
}

void TopBar::SetCoin(uint64_t value) {
    Show(kCoin, value);
}

void TopBar::SetChips(uint64_t value) {
    Show(kChips, value);
}

void TopBar::SetKeys(uint64_t value) {
    Show(kKeys, value);
}

void TopBar::Show(Counter counter, uint64_t value) {
    shown_[counter] = value;
    rt::Text* text = CounterText(counter);
    if (!text) return;
    // Grouped when it fits the well; else in the amount's own unit (at most three digits before
    // the point: "2.1B"), or a larger one should even that be too wide.
    const float room = text->Transform().Size().x;
    std::string shown = CompactNumber(value, 0);
    if (text->MeasureWidth(shown) > room) {
        int step = 1;
        for (uint64_t rest = value / 1000; rest >= 1000 && step < kCompactNumberSteps;
             rest /= 1000) {
            ++step;
        }
        for (shown = CompactNumber(value, step);
             text->MeasureWidth(shown) > room && step < kCompactNumberSteps;) {
            shown = CompactNumber(value, ++step);
        }
    }
    text->SetText(shown);
}

void TopBar::CountTo(Counter counter, const KeyValuesUpdate& kv) {
    uint64_t target = 0;
    if (!ParseAmount(kv, &target)) return;
    counting_[counter].Kill();
    const uint64_t from = shown_[counter];
    constexpr auto kMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (from > kMax || target > kMax) {
        // Beyond what a count-up can carry: the new amount shows at once.
        Show(counter, target);
        return;
    }
    counting_[counter] = rt::FromTo<int64_t>(
        GetGameObject(),
        [this, counter](int64_t value) { Show(counter, static_cast<uint64_t>(value)); },
        static_cast<int64_t>(from), static_cast<int64_t>(target), kCountSeconds);
}

// ---- level ------------------------------------------------------------------------------------

float TopBar::ProgressRatio() const {
    const RecordManager& record = RecordManager::Instance();
    const int32_t need = UT_Helper::GetUpgradeNeedProcess(record.Level() + 1);
    if (need <= 0) return 1;
    return std::clamp(static_cast<float>(record.UpgradeProcess()) / static_cast<float>(need), 0.0f,
                      1.0f);
}

void TopBar::FillUpgradeProcess() {
    if (rt::Slider* slider = uiSliderExp.Get()) slider->SetValue(ProgressRatio());
}

void TopBar::FreshUpgradeProcess() {
    rt::Slider* slider = uiSliderExp.Get();
    if (!slider) return;
    rt::KillTweensOf(slider->GetGameObject());
    rt::DOValue(*slider, ProgressRatio(), kCountSeconds);
}

void TopBar::FreshGradeInfo() {
    if (rt::Text* level = uiTextLevel.Get()) {
        level->SetText("Lv." + std::to_string(RecordManager::Instance().Level()));
    }
}

// ---- head and name ----------------------------------------------------------------------------

void TopBar::FreshHeadIcon(int32_t index) {
    rt::Image* image = uiImageHead.Get();
    if (!image) return;
    if (index < 1000) {
        UT_Helper::ChangeSpriteOfImage(image, "Dynamic/Head/tx_" + std::to_string(index), true);
    } else if (auto cached = UT_Helper::GetCustomAvater(UT_Helper::GetCustomHeadImgName(index))) {
        image->SetSprite(std::move(cached));
    } else {
        // Uploaded pictures are read in by the profile screen; until then the old one stays.
        rt::Log::Info("TopBar: head picture " + std::to_string(index) + " is not loaded");
    }
    rt::RectTransform& transform = image->Transform();
    const rt::Vec2 size = transform.Size();
    transform.SetSize({std::min(size.x, kHeadMaxSide), std::min(size.y, kHeadMaxSide)});
}

void TopBar::FreshUserName(const std::string& name) {
    rt::Text* text = uiTextName.Get();
    if (name.empty() || !text) return;
    const float width = text->Transform().Size().x;
    const int limit = width > 0 ? static_cast<int>(width) : kNameWidthWithoutRect;
    text->SetText(StripLengthWithSuffix(name, limit, "..."));
}

int TopBar::CalculateLengthOfText(const std::string& message) {
    rt::Text* text = uiTextName.Get();
    if (!text) return 0;
    float total = 0;
    for (size_t at = 0; at < message.size();) {
        const size_t length =
            std::min(CharLength(static_cast<unsigned char>(message[at])), message.size() - at);
        total += text->MeasureWidth(std::string_view(message).substr(at, length));
        at += length;
    }
    return static_cast<int>(total);
}

std::string TopBar::StripLengthWithSuffix(const std::string& input, int maxWidth,
                                          const std::string& suffix) {
    if (CalculateLengthOfText(input) <= maxWidth) return input;
    std::string kept = StripLength(input, maxWidth - CalculateLengthOfText(suffix));
    // The last character may stand half over the edge; with the suffix it must not.
    while (!kept.empty() && CalculateLengthOfText(kept + suffix) > maxWidth) {
        size_t last = kept.size() - 1;
        while (last > 0 && (static_cast<unsigned char>(kept[last]) & 0xc0) == 0x80) --last;
        kept.erase(last);
    }
    return kept + suffix;
}

std::string TopBar::StripLength(const std::string& input, int maxWidth) {
    rt::Text* text = uiTextName.Get();
    if (!text) return input;
    float sum = 0;
    size_t at = 0;
    while (at < input.size()) {
        const size_t length =
            std::min(CharLength(static_cast<unsigned char>(input[at])), input.size() - at);
        const float advance = text->MeasureWidth(std::string_view(input).substr(at, length));
        if (sum + advance > static_cast<float>(maxWidth)) {
            // The character that crosses the edge stays only when it is mostly inside.
            if (sum + advance - static_cast<float>(maxWidth) <=
                static_cast<float>(maxWidth) - sum) {
                at += length;
            }
            break;
        }
        sum += advance;
        at += length;
    }
    return input.substr(0, at);
}

// ---- buttons ----------------------------------------------------------------------------------

void TopBar::OnClickHead() {
    PlayClick();
    PushPanelOrTellComing(UIPanelType::Head);
}

void TopBar::OnClickName() {
    PlayClick();
    PushPanelOrTellComing(UIPanelType::UserName);
}

void TopBar::OnClickAddCoin() {
    PlayClick();
    PushPanelOrTellComing(UIPanelType::CoinShop);
}

void TopBar::OnClickAddChips() {
    PlayClick();
    PushPanelOrTellComing(UIPanelType::ChipsShop);
}

void TopBar::OnClickAddKeys() {
    PlayClick();
    PushPanelOrTellComing(UIPanelType::KeysShop);
}

void TopBar::OnClickSetting() {
    PlayClick();
    PushPanelOrTellComing(UIPanelType::Setting);
}

void TopBar::OnClickBack() {
    PlayClick();
    if (delegateOnClickBackBtn) delegateOnClickBackBtn();
}

}  // namespace bingo
