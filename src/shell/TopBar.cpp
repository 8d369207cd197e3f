/*
 * Keeps the bar's head, name, level and counters in step with the wallet. Awake makes seven
 * handlers that listen to one message type and sort by key; Start then fills everything from the
 * record, since messages tell of changes alone, and OnDestroy takes the handlers off again.
 * Counter changes run through CountTo, HoldBack or Release, which subtract the held part, and end
 * in ShowCounter, which stores the number and picks a text that fits. The level bar works the same
 * way with heldRounds_ and a tween of its own. A new tween starts only after the old one is
 * killed, so that two do not write to the same part.
 */
#include "shell/TopBar.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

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
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"
#include "shell/profile/AvaterManager.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

// The width a name gets when its text has no box.
constexpr int kNameFallbackWidth = 13;
// Splits the two ways of FreshHeadIcon: 999 is still turned into a sprite name, 1000 goes to
// AvaterManager as an uploaded head.
constexpr int32_t kFirstCustomHead = 1000;

// The wallet sends its amounts as decimal text; anything else is refused with a log line.
std::optional<uint64_t> ParseAmount(const KeyValuesUpdate& kv) {
    const auto* text = std::get_if<std::string>(&kv.Values());
    uint64_t value = 0;
    if (text && !text->empty()) {
        const char* end = text->data() + text->size();
        // The parse must use up the whole text: "12a" stops at the a and is refused, as are "-5",
        // which an unsigned parse does not accept, and a number above 64 bits.
        const auto [at, error] = std::from_chars(text->data(), end, value);
        if (error == std::errc() && at == end) return value;
    }
    rt::Log::Error("TopBar: " + kv.Key() + " carries no amount");
    return std::nullopt;
}

// The length in bytes of the UTF-8 character that starts with `lead`.
size_t CharLength(unsigned char lead) {
    // Tested from the longest form down, so 0xe4 passes over the first test and gives 3. A stray
    // continuation byte (0x80 to 0xbf) counts as one byte, which keeps StripLength moving forward.
    if (lead >= 0xf0) return 4;
    if (lead >= 0xe0) return 3;
    if (lead >= 0xc0) return 2;
    return 1;
}

// A screen that is not in the game yet says so instead.
void ClickThenPush(UIPanelType type) {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
    PushPanelOrTellComing(type);
}

}  // namespace

void TopBar::Awake() {
    // Makes the handler for one counter. It keeps the pointer info and not a copy of the text, so
    // the key handed in must live as long as the handler does.
    auto counterHandler = [this](ObjectType kind, const char* info) {
        return DelMessageDelivery([this, kind, info](const KeyValuesUpdate& kv) {
            // The seven handlers share one message type, so a handler has to drop the keys meant
            // for the others.
            if (kv.Key() != info) return;
            if (const auto amount = ParseAmount(kv)) CountTo(kind, *amount);
        });
    };
    coinHandler_ = counterHandler(ObjectType::Coin, SysDefine::MsgInfo_CashAsset_CoinChange);
    chipsHandler_ = counterHandler(ObjectType::Chips, SysDefine::MsgInfo_CashAsset_ChipsChange);
    keysHandler_ = counterHandler(ObjectType::Keys, SysDefine::MsgInfo_CashAsset_KeysChange);
    // The value in the message is not read: the bar takes its rounds from RecordManager, so the
    // record must be up to date before the message is sent. The level handler works the same way.
    progressHandler_ = DelMessageDelivery([this](const KeyValuesUpdate& kv) {
        if (kv.Key() == SysDefine::MsgInfo_CashAsset_ExpChange) FreshUpgradeProcess();
    });
    levelHandler_ = DelMessageDelivery([this](const KeyValuesUpdate& kv) {
        if (kv.Key() == SysDefine::MsgInfo_CashAsset_UpgradeChange) FreshGradeInfo();
    });
    headHandler_ = DelMessageDelivery([this](const KeyValuesUpdate& kv) {
        if (kv.Key() != SysDefine::MsgInfo_CashAsset_HeadIndexChange) return;
        const auto* text = std::get_if<std::string>(&kv.Values());
        // A failed parse leaves index as it is, so a message without a number shows built-in head
        // 0.
        int32_t index = 0;
        if (text) std::from_chars(text->data(), text->data() + text->size(), index);
        FreshHeadIcon(index);
    });
    nameHandler_ = DelMessageDelivery([this](const KeyValuesUpdate& kv) {
        if (kv.Key() != SysDefine::MsgInfo_CashAsset_UserNameChange) return;
        if (const auto* text = std::get_if<std::string>(&kv.Values())) FreshUserName(*text);
    });
    // The handlers capture this, so one added here must also be in the list in OnDestroy; left
    // registered, it would be called on a bar that is gone.
    for (const DelMessageDelivery* handler :
         {&coinHandler_, &chipsHandler_, &keysHandler_, &progressHandler_, &levelHandler_,
          &headHandler_, &nameHandler_}) {
        MessageCenter::AddMsgListener(SysDefine::MsgType_CashAsset, *handler);
    }
}

void TopBar::OnDestroy() {
    for (const DelMessageDelivery* handler :
         {&coinHandler_, &chipsHandler_, &keysHandler_, &progressHandler_, &levelHandler_,
          &headHandler_, &nameHandler_}) {
        MessageCenter::RemoveMsgListener(SysDefine::MsgType_CashAsset, *handler);
    }
}

void TopBar::Start() {
    RecordManager& record = RecordManager::Instance();
    FreshHeadIcon(record.GetCashAsset().HeadIndex());
    FreshUserName(record.UserName());
    FillUpgradeProcess();
    FreshGradeInfo();
    for (const ObjectType kind : {ObjectType::Coin, ObjectType::Chips, ObjectType::Keys}) {
        const Counter* counter = CounterOf(kind);
        // Amounts may be held before Start runs, so they count here too. With 500 in the wallet
        // and 120 held, 380 shows; with 600 held, the min makes it 0 where a plain unsigned
        // subtraction would wrap round.
        ShowCounter(kind, WalletValue(kind) - std::min(counter->held, WalletValue(kind)));
    }
}

TopBar* TopBar::Attach(rt::GameObject& holder, TopBarType type) {
    ResourcesManager* resources = ResourcesManager::GetInstance();
    rt::GameObject* object =
        resources ? resources->LoadAsset(SysDefine::PrefabPath_TopBar, false) : nullptr;
    if (!object) return nullptr;
    object->SetParent(&holder);
    rt::RectTransform& transform = object->Transform();
    // The template's height is read before the anchors change and is handed back below as the size
    // delta. A delta of 0 across anchors 0 and 1 gives the holder's full width.
    const float height = transform.Size().y;
    transform.SetAnchors({0, 0.5f}, {1, 0.5f});
    transform.SetSizeDelta({0, height});
    transform.SetAnchoredPosition({0, 0});
    transform.SetLocalScale({1, 1, 1});
    TopBar* bar = object->GetComponent<TopBar>();
    if (bar) bar->Init(type);
    return bar;
}

TopBar* TopBar::Attach(const rt::ObjectHandle& holder, TopBarType type) {
    rt::GameObject* place = holder.Get();
    return place ? Attach(*place, type) : nullptr;
}

void TopBar::Init(TopBarType type) {
    // Both buttons are set on each call, so a bar can be given another type later. None hides the
    // two of them.
    UT_Helper::SetActive(uiSettingBtn.Get(), type == TopBarType::Setting);
    UT_Helper::SetActive(uiBackBtn.Get(), type == TopBarType::Back);
}

// ---- Counters ---------------------------------------------------------------------------------

TopBar::Counter* TopBar::CounterOf(ObjectType kind) {
    switch (kind) {
        case ObjectType::Coin:
            return &coin_;
        case ObjectType::Chips:
            return &chips_;
        case ObjectType::Keys:
            return &keys_;
        // Kinds without a counter give nullptr, which ShowCounter, CountTo, HoldBack and Release
        // take as nothing to do.
        default:
            return nullptr;
    }
}

uint64_t TopBar::WalletValue(ObjectType kind) const {
    const CashAsset& wallet = RecordManager::Instance().GetCashAsset();
    switch (kind) {
        case ObjectType::Coin:
            return wallet.Coin();
        case ObjectType::Chips:
            return wallet.Chips();
        case ObjectType::Keys:
            return wallet.Keys();
        default:
            return 0;
    }
}

// Shows value as it is given; taking off the held part is up to the caller.
void TopBar::ShowCounter(ObjectType kind, uint64_t value) {
    Counter* counter = CounterOf(kind);
    if (!counter) return;
    // Stored before the text is looked up, so Coin(), Chips() and Keys() and the start of the next
    // count-up are right even when the text is gone.
    counter->shown = value;
    // The last branch can stand for Keys without a test, because CounterOf has already turned away
    // the other kinds.
    rt::Text* text = kind == ObjectType::Coin    ? uiTextCoin.Get()
                     : kind == ObjectType::Chips ? uiTextChips.Get()
                                                 : uiTextKeys.Get();
    if (!text) return;
    // Grouped when it fits the well; else in the amount's own unit (at most three digits before
    // the point: "2.1B"), or a larger one should even that be too wide.
    const float room = text->Transform().Size().x;
    std::string shown = UT_Helper::FormatThousands(value);
    if (text->MeasureWidth(shown) > room) {
        // Finds the unit by dividing by 1000 until less than 1000 is left. 2,100,000,000 leaves
        // 2,100,000, then 2,100, then 2, which makes two increments and so step 3, "2.1B".
        int step = 1;
        for (uint64_t rest = value / 1000; rest >= 1000 && step < kCompactNumberSteps;
             rest /= 1000) {
            ++step;
        }
        // Each further step is a larger unit with a shorter number. At kCompactNumberSteps the
        // search ends and the text is set even if it is still too wide.
        for (shown = CompactNumber(value, step);
             text->MeasureWidth(shown) > room && step < kCompactNumberSteps;) {
            shown = CompactNumber(value, ++step);
        }
    }
    text->SetText(shown);
}

void TopBar::SetCoin(uint64_t value) {
    // Nothing is taken off for held amounts here, nor in SetChips and SetKeys.
    ShowCounter(ObjectType::Coin, value);
}

void TopBar::SetChips(uint64_t value) {
    ShowCounter(ObjectType::Chips, value);
}

void TopBar::SetKeys(uint64_t value) {
    ShowCounter(ObjectType::Keys, value);
}

void TopBar::CountTo(ObjectType kind, uint64_t value) {
    Counter* counter = CounterOf(kind);
    if (!counter) return;
    // With 1000 in the wallet and 300 held, the count goes to 700. More held than there is gives
    // 0.
    const uint64_t target = value - std::min(counter->held, value);
    // Killed before the early return as well: an old count would go on writing its own steps over
    // the new amount.
    counter->count.Kill();
    // The tween counts in int64_t, so neither end may be above its maximum.
    constexpr auto kCountable = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (counter->shown > kCountable || target > kCountable) {
        // Beyond what a count-up carries: the new amount shows at once.
        ShowCounter(kind, target);
        return;
    }
    // Starts from what is on screen. A count killed at 640 on its way to 700 goes on from 640,
    // without a jump.
    counter->count = rt::FromTo<int64_t>(
        GetGameObject(),
        [this, kind](int64_t step) { ShowCounter(kind, static_cast<uint64_t>(step)); },
        static_cast<int64_t>(counter->shown), static_cast<int64_t>(target), kCountSeconds);
}

void TopBar::HoldBack(ObjectType kind, uint64_t amount) {
    if (kind == ObjectType::EXP) {
        // EXP is held in rounds, not in a counter, and the bar drops back at once.
        heldRounds_ += amount;
        FillUpgradeProcess();
        return;
    }
    Counter* counter = CounterOf(kind);
    if (!counter) return;
    counter->held += amount;
    // A running count would climb to the amount that is now to be held back.
    counter->count.Kill();
    const uint64_t wallet = WalletValue(kind);
    // Set at once, without a count: a wallet of 1500 with 500 held reads 1000 from here on.
    ShowCounter(kind, wallet - std::min(counter->held, wallet));
}

void TopBar::Release(ObjectType kind, uint64_t amount) {
    if (kind == ObjectType::EXP) {
        // Releasing more than is held empties the hold; without the min the unsigned value would
        // wrap to a huge one. The counters below keep the same rule.
        heldRounds_ -= std::min(amount, heldRounds_);
        return;
    }
    Counter* counter = CounterOf(kind);
    if (!counter) return;
    counter->held -= std::min(amount, counter->held);
    // The wallet is read anew, so payments made since the hold are counted in. With 1500 in the
    // wallet and 500 held, releasing 200 leaves 300 held and counts from 1000 to 1200.
    CountTo(kind, WalletValue(kind));
}

rt::GameObject* TopBar::AimOf(ObjectType kind) const {
    // Generic because the slider and the texts are different Ref types; a part that is gone gives
    // nullptr, so the caller must test the result.
    const auto objectOf = [](const auto& ref) -> rt::GameObject* {
        return ref.Get() ? &ref.Get()->GetGameObject() : nullptr;
    };
    switch (kind) {
        case ObjectType::EXP:
            return objectOf(uiSliderExp);
        case ObjectType::Coin:
            return objectOf(uiTextCoin);
        case ObjectType::Chips:
            return objectOf(uiTextChips);
        case ObjectType::Keys:
            return objectOf(uiTextKeys);
        default:
            return nullptr;
    }
}

// ---- Level ------------------------------------------------------------------------------------

float TopBar::ProgressRatio() const {
    const RecordManager& record = RecordManager::Instance();
    // The need is asked for the level after the present one. With 12 rounds played, 4 held and 20
    // needed, the bar stands at 8 / 20 = 0.4.
    const int32_t need = UT_Helper::GetUpgradeNeedProcess(record.Level() + 1);
    // A negative count becomes 0 before the cast; as an unsigned number it would be huge and fill
    // the bar.
    const auto rounds = static_cast<uint64_t>(std::max(record.UpgradeProcess(), 0));
    const uint64_t shown = rounds - std::min(heldRounds_, rounds);
    // A need of zero or less gives an empty bar and avoids the division.
    return need > 0 ? std::min(1.0f, static_cast<float>(shown) / static_cast<float>(need)) : 0.0f;
}

void TopBar::FillUpgradeProcess() {
    // A running tween would carry the bar on from the value set here. This way makes no level-up
    // check.
    progressTween_.Kill();
    if (rt::Slider* slider = uiSliderExp.Get()) slider->SetValue(ProgressRatio());
}

void TopBar::FreshUpgradeProcess() {
    rt::Slider* slider = uiSliderExp.Get();
    if (!slider) return;
    progressTween_.Kill();
    // The check waits until the bar has arrived, so a level-up follows the filled bar. The
    // callback captures nothing and goes to the record, so it does not depend on the bar.
    progressTween_ = rt::DOValue(*slider, ProgressRatio(), kCountSeconds).OnComplete([] {
        RecordManager::Instance().CheckUpgrageProcess();
    });
}

void TopBar::FreshGradeInfo() {
    if (rt::Text* text = uiTextLevel.Get()) {
        text->SetText("Lv." + std::to_string(RecordManager::Instance().Level()));
    }
}

// ---- Head and name ----------------------------------------------------------------------------

void TopBar::FreshHeadIcon(int32_t index) {
    rt::Image* image = uiImageHead.Get();
    if (!image) return;
    if (index < kFirstCustomHead) {
        UT_Helper::ChangeSpriteOfImage(image, SysDefine::Res_SysHeadPrefix + std::to_string(index),
                                       true);
        FitHead(*image);
        return;
    }
    // An uploaded head is shown when its picture has arrived, unless another head was chosen
    // meanwhile; one whose file cannot be used keeps the picture shown.
    AvaterManager::LoadCustomHead(index, [self = rt::Ref<TopBar>(this), index](
                                             std::shared_ptr<rt::Sprite> picture,
                                             rt::OutsidePicture::Refusal) {
        // The picture may arrive after the bar is destroyed. The Ref then gives nullptr, where a
        // captured this would dangle.
        TopBar* bar = self.Get();
        rt::Image* shown = bar ? bar->uiImageHead.Get() : nullptr;
        // The index is held against the record, not against the last call here, so an uploaded
        // head that the record does not name is dropped.
        if (!shown || !picture || RecordManager::Instance().GetCashAsset().HeadIndex() != index) {
            return;
        }
        shown->SetSprite(std::move(picture));
        // SetNativeSize takes the picture's own size, which may be larger than the frame, so
        // FitHead has to come after it.
        shown->SetNativeSize();
        FitHead(*shown);
    });
}

void TopBar::FitHead(rt::Image& image) {
    rt::RectTransform& transform = image.Transform();
    const rt::Vec2 size = transform.Size();
    // The sides are limited one by one and not scaled: 200 x 100 becomes 60 x 60, and 40 x 90
    // becomes 40 x 60. A small picture stays small. The shape is kept by the preserve-aspect
    // setting that the template gives the image.
    transform.SetSize({std::min(size.x, kHeadMaxSide), std::min(size.y, kHeadMaxSide)});
}

void TopBar::FreshUserName(const std::string& name) {
    rt::Text* text = uiTextName.Get();
    // An empty name leaves the one that is shown.
    if (name.empty() || !text) return;
    const float width = text->Transform().Size().x;
    // The cast cuts the fraction off, so a box of 229.6 allows 229 and the limit stays inside the
    // box.
    const int limit = width > 0 ? static_cast<int>(width) : kNameFallbackWidth;
    text->SetText(StripLengthWithSuffix(name, limit, "..."));
}

int TopBar::CalculateLengthOfText(const std::string& message) {
    rt::Text* text = uiTextName.Get();
    // Rounded up, so a part of a pixel counts as a whole one. Without a name text everything
    // measures 0 and therefore fits.
    return text ? static_cast<int>(std::ceil(text->MeasureWidth(message))) : 0;
}

std::string TopBar::StripLengthWithSuffix(const std::string& input, int maxWidth,
                                          const std::string& suffix) {
    if (CalculateLengthOfText(input) <= maxWidth) return input;
    // Room for the suffix is set aside first: a limit of 100 with a suffix of 12 leaves 88. If the
    // suffix alone is wider than the limit, the room is negative, StripLength keeps nothing and
    // the suffix is returned alone.
    std::string kept = StripLength(input, maxWidth - CalculateLengthOfText(suffix));
    // The last character may stand half over the edge; with the suffix it must not.
    while (!kept.empty() && CalculateLengthOfText(kept + suffix) > maxWidth) {
        // Steps back over UTF-8 continuation bytes (10xxxxxx) to the start of the character, so
        // that no half character is left. For "a€", four bytes long, last goes from 3 to 1 and
        // erase leaves "a".
        size_t last = kept.size() - 1;
        while (last > 0 && (static_cast<unsigned char>(kept[last]) & 0xc0) == 0x80) --last;
        kept.erase(last);
    }
    return kept + suffix;
}

std::string TopBar::StripLength(const std::string& input, int maxWidth) {
    int sum = 0;
    size_t end = 0;
    while (end < input.size()) {
        // Limited to the bytes left, for a text that ends in the middle of a character.
        const size_t length =
            std::min(CharLength(static_cast<unsigned char>(input[end])), input.size() - end);
        const int advance = CalculateLengthOfText(input.substr(end, length));
        // With a limit of 88 and 80 used there is room for 8. A character of 14 overshoots by 6
        // and stays; one of 18 overshoots by 10 and goes.
        if (sum + advance > maxWidth) {
            // The last character stays when it overshoots by no more than the room it had.
            if (sum + advance - maxWidth <= maxWidth - sum) end += length;
            break;
        }
        sum += advance;
        end += length;
    }
    return input.substr(0, end);
}

// ---- Buttons ----------------------------------------------------------------------------------

void TopBar::OnClickHead() {
    ClickThenPush(UIPanelType::Head);
}

void TopBar::OnClickName() {
    ClickThenPush(UIPanelType::UserName);
}

void TopBar::OnClickAddCoin() {
    ClickThenPush(UIPanelType::CoinShop);
}

void TopBar::OnClickAddChips() {
    ClickThenPush(UIPanelType::ChipsShop);
}

void TopBar::OnClickAddKeys() {
    ClickThenPush(UIPanelType::KeysShop);
}

void TopBar::OnClickSetting() {
    ClickThenPush(UIPanelType::Setting);
}

void TopBar::OnClickBack() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
    // What going back means is up to the owning screen. The test is needed because calling an
    // empty std::function throws.
    if (delegateOnClickBackBtn) delegateOnClickBackBtn();
}

}  // namespace bingo
