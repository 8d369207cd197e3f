/*
 * Static helpers that screens call to change pictures, build resource paths, format numbers, play
 * short effects and open filled dialogs. The path builders return an empty string for a kind they
 * do not know, and the picture setters ignore an empty path, so the two chain without checks in
 * between. Effects load a template through ResourcesManager, attach it to the caller's object and
 * hand over to tweens. Dialog senders go through ShowFilled, which gives UIManager a push plus a
 * message to send once that push is carried out. The one state kept here is the cache of head
 * pictures in the global registry.
 */
#include "shell/UT_Helper.h"

#include <array>
#include <cmath>
#include <map>

#include "common/MessageCenter.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Registry.h"
#include "runtime/core/Resources.h"
#include "runtime/core/Scene.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RawImage.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/UITweens.h"
#include "shell/ResourcesManager.h"
#include "shell/UIManager.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

// Uploaded head pictures, loaded once per run by the head views.
struct CustomAvaterCache {
    // Keyed by the name given to SetCustomAvater. The shared pointer keeps a picture alive while
    // it is cached, and a holder of a replaced picture keeps its own copy of the pointer.
    std::map<std::string, std::shared_ptr<rt::Sprite>> playerDefineAvater;
};

// Picture names of the cell objects, kinds 1..12.
constexpr std::array<const char*, 12> kObjectPictures = {
    "xp",          "coin",           "chips",        "numberMore", "doubleXp", "lightenOneCell",
    "directBingo", "lightenTwoCell", "doublePayout", "jigsaw",     "box",      "gift"};

// Powerup paper names, kinds 0..9.
constexpr std::array<const char*, 10> kPowerupPapers = {
    "none",           "xp",          "coin",           "chips",       "numberMore", "doubleXp",
    "lightenOneCell", "directBingo", "lightenTwoCell", "doublePayout"};

// Shared by the movement and the shrinking, so the icon reaches its smallest size just as it
// lands.
constexpr float kFlySeconds = 0.8f;
// Used by the local jump alone; the world flight moves without it.
constexpr float kFlyJumpHeight = 90;
constexpr rt::Vec3 kFlyStartScale{0.8f, 0.8f, 1};
constexpr rt::Vec3 kFlyEndScale{0.2f, 0.2f, 1};

// Gives nullptr when there is no resource manager, which the picture setters treat as "keep the
// present picture".
std::shared_ptr<rt::Sprite> LoadCachedSprite(const std::string& path) {
    ResourcesManager* resources = ResourcesManager::GetInstance();
    return resources ? resources->LoadResource<rt::Sprite>(path, true) : nullptr;
}

// A copy of a self-animating template under the parent, at its origin with scale one.
rt::GameObject* AddUnderParent(rt::GameObject* parent, const char* path, bool cached) {
    // Tested before loading, so no copy is created that would have no parent to live under.
    if (!parent) return nullptr;
    ResourcesManager* resources = ResourcesManager::GetInstance();
    rt::GameObject* object = resources ? resources->LoadAsset(path, cached) : nullptr;
    if (!object) return nullptr;
    // The parent comes first because the position and scale set next are relative to it.
    object->SetParent(parent);
    object->Transform().SetLocalPosition({0, 0, 0});
    object->Transform().SetLocalScale({1, 1, 1});
    return object;
}

}  // namespace

// ---- Pictures -----------------------------------------------------------------------------------

void UT_Helper::ChangeSpriteOfImage(rt::Image* img, const std::string& path, bool setNativeSize) {
    if (!img || path.empty()) return;
    std::shared_ptr<rt::Sprite> sprite = LoadCachedSprite(path);
    // A failed load leaves the old picture and size in place rather than blanking the image.
    if (!sprite) return;
    img->SetSprite(std::move(sprite));
    // Has to follow SetSprite, since the size is taken from the picture now shown.
    if (setNativeSize) img->SetNativeSize();
}

void UT_Helper::ChangeSpriteOfRawImage(rt::RawImage* img, const std::string& path,
                                       bool setNativeSize) {
    if (!img || path.empty()) return;
    std::shared_ptr<rt::Sprite> sprite = LoadCachedSprite(path);
    // A raw image shows a texture, not a sprite, so a sprite without a texture also leaves the old
    // picture.
    if (!sprite || !sprite->texture) return;
    img->SetTexture(sprite->texture);
    if (setNativeSize) img->SetNativeSize();
}

void UT_Helper::SetGrayShader(rt::Graphic* img) {
    // The state is tested first, so repeated calls, for example from a refresh, do not set the
    // flag again.
    if (img && !img->IsGrey()) img->SetGrey(true);
}

void UT_Helper::SetGrayShaderToDefault(rt::Graphic* img) {
    if (img && img->IsGrey()) img->SetGrey(false);
}

// ---- Custom head pictures -----------------------------------------------------------------------

std::shared_ptr<rt::Sprite> UT_Helper::GetCustomAvater(const std::string& name) {
    const auto& cache = rt::Registry::Global().Get<CustomAvaterCache>().playerDefineAvater;
    // Uses find rather than the index operator, so asking for an unknown name adds no empty entry
    // to the cache.
    const auto it = cache.find(name);
    return it == cache.end() ? nullptr : it->second;
}

void UT_Helper::SetCustomAvater(const std::string& name, std::shared_ptr<rt::Sprite> picture) {
    rt::Registry::Global().Get<CustomAvaterCache>().playerDefineAvater[name] = std::move(picture);
}

// ---- Resource paths and names -------------------------------------------------------------------

std::string UT_Helper::GetPathOfObject(ObjectType objType) {
    const auto kind = static_cast<int32_t>(objType);
    if (kind < 1 || kind > static_cast<int32_t>(kObjectPictures.size())) return {};
    // The table starts at kind 1, hence the shift by one: kind 1 gives "Dynamic/Object/xp" and
    // kind 12 gives "Dynamic/Object/gift".
    return std::string("Dynamic/Object/") + kObjectPictures[static_cast<size_t>(kind - 1)];
}

std::string UT_Helper::GetPathOfIcon(ObjectType objType) {
    switch (objType) {
        case ObjectType::Coin:
            return "Dynamic/Icon/icon_coin";
        case ObjectType::Chips:
        case ObjectType::Keys:
            return "Dynamic/Icon/icon_chips";
        default:
            return {};
    }
}

std::string UT_Helper::GetPathOfPowerupsPaper(ObjectType objType) {
    const auto kind = static_cast<int32_t>(objType);
    // Unlike GetPathOfObject, kind 0 is valid here and has its own picture "none", so the kind is
    // the index without a shift. The two tables must not be swapped.
    if (kind < 0 || kind >= static_cast<int32_t>(kPowerupPapers.size())) return {};
    return std::string("Dynamic/DrawPowerups/") + kPowerupPapers[static_cast<size_t>(kind)];
}

std::string UT_Helper::GetPathOfSkin(int32_t skinData) {
    // Id 0 is a real skin and gives "Dynamic/Skin/skin_0".
    if (skinData < 0) return {};
    return "Dynamic/Skin/skin_" + std::to_string(skinData);
}

std::string UT_Helper::GetPathOfStageBg(int32_t stageIndex) {
    return SysDefine::Res_StageBgPrefix + std::to_string(stageIndex);
}

std::string UT_Helper::GetCustomHeadImgName(int32_t index) {
    return SysDefine::Res_CustomHeadPrefix + std::to_string(index) + ".png";
}

std::string UT_Helper::GetAudioNameOfHatchBall(int32_t number) {
    if (number < 1 || number > 75) return {};
    constexpr std::array<char, 5> kColumns = {'b', 'i', 'n', 'g', 'o'};
    // Each letter covers 15 numbers. Subtracting one first keeps the last ball of a column in it:
    // 15 gives 14 / 15 = 0, so "b15", while 16 gives 15 / 15 = 1, so "i16".
    return kColumns[static_cast<size_t>((number - 1) / 15)] + std::to_string(number);
}

// ---- Number texts -----------------------------------------------------------------------------

std::string UT_Helper::FormatDollars(float price) {
    // Whole cents first, so 99.99 never shows as 99.98 from its binary form.
    const long long cents = std::llround(static_cast<double>(price) * 100.0);
    // The sign is split off so that division and remainder work on a positive number. For 1234.5
    // there are 123450 cents: 1234 whole dollars and part 50, giving "$1,234.50".
    const unsigned long long magnitude =
        static_cast<unsigned long long>(cents < 0 ? -cents : cents);
    const unsigned long long part = magnitude % 100;
    // Both cent digits are written one by one, so 5 cents shows as "05". A negative price has its
    // minus after the dollar sign, as in "$-0.50".
    return std::string(cents < 0 ? "$-" : "$") + FormatThousands(magnitude / 100) + "." +
           static_cast<char>('0' + part / 10) + static_cast<char>('0' + part % 10);
}

std::string UT_Helper::FormatKilo(int32_t amount) {
    // Widened to 64 bits before negating, because the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    const int64_t value = amount;
    const uint64_t magnitude = static_cast<uint64_t>(value < 0 ? -value : value);
    std::string text = std::string(value < 0 ? "-" : "").append(std::to_string(magnitude / 1000));
    if (const uint64_t part = magnitude % 1000; part != 0) {
        // Adding 1000 and dropping the first digit keeps leading zeros: 1050 has part 50, which
        // becomes "1050", then "050", and after trimming "05", so the text is "1.05k". The
        // trimming loop must stop, since a part other than 0 contains a digit other than 0.
        std::string decimals = std::to_string(1000 + part).substr(1);
        while (decimals.back() == '0') decimals.pop_back();
        text += "." + decimals;
    }
    return text + "k";
}

// ---- Award flights and rising texts -------------------------------------------------------------

rt::GameObject* UT_Helper::AddRiseText(rt::GameObject* parent, const std::string& content) {
    rt::GameObject* rise = AddUnderParent(parent, SysDefine::PrefabPath_RiseText, false);
    if (!rise) return nullptr;
    // A template without a text component still rises and is returned, just without the content.
    if (auto* text = rise->GetComponent<rt::Text>()) text->SetText(content);
    return rise;
}

rt::GameObject* UT_Helper::AddRiseKeyWithNum(rt::GameObject* parent, const std::string& content) {
    rt::GameObject* rise = AddUnderParent(parent, SysDefine::PrefabPath_RiseKeyWithNum, false);
    if (!rise) return nullptr;
    // Here the text is searched for below the object as well, not just on it as in AddRiseText.
    if (auto* text = rise->GetComponentInChildren<rt::Text>(true)) text->SetText(content);
    return rise;
}

rt::Routine UT_Helper::StartFly(rt::GameObject& parent, ObjectType type, rt::Vec3 aimPos,
                                double delay) {
    // The handle is taken during this call, so the routine holds no reference to the parent while
    // it waits.
    return FlyRoutine(parent.Handle(), type, aimPos, delay, false);
}

rt::Routine UT_Helper::StartLocalFly(rt::GameObject& parent, ObjectType type, rt::Vec3 aimLocalPos,
                                     double delay) {
    return FlyRoutine(parent.Handle(), type, aimLocalPos, delay, true);
}

rt::Routine UT_Helper::FlyRoutine(rt::ObjectHandle parentHandle, ObjectType type, rt::Vec3 aim,
                                  double delay, bool jumpLocal) {
    co_await rt::WaitSeconds(delay);
    // The parent may have gone during the delay, so it is looked up only now. If it has, or is on
    // its way out, the flight ends before an icon is made.
    rt::GameObject* parent = parentHandle.Get();
    if (!parent || parent->IsBeingDestroyed()) co_return;
    ResourcesManager* resources = ResourcesManager::GetInstance();
    rt::GameObject* icon =
        resources ? resources->LoadAsset(SysDefine::PrefabPath_FlyAwardIcon, true) : nullptr;
    if (!icon) co_return;
    icon->SetParent(parent);
    icon->SetName("FlyAwardIcon_" + ObjectTypeName(type));
    rt::RectTransform& transform = icon->Transform();
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalScale(kFlyStartScale);
    // A kind without a picture gives an empty path, and the icon then flies with the picture of
    // its template.
    ChangeSpriteOfImage(icon->GetComponent<rt::Image>(), GetPathOfObject(type), true);

    // The landing callback runs long after this routine has ended, so it captures a handle and not
    // the pointer; an icon destroyed earlier is then simply skipped.
    const rt::ObjectHandle iconHandle = icon->Handle();
    auto land = [iconHandle] {
        if (rt::GameObject* landed = iconHandle.Get()) {
            // Hidden first, so the icon is off the screen whenever the destruction takes effect.
            landed->SetActive(false);
            landed->GetScene().Destroy(*landed);
        }
    };
    // The flag decides how aim is read: relative to the parent for the jump, in world space for
    // the move.
    if (jumpLocal) {
        rt::DOLocalJump(transform, aim, kFlyJumpHeight, 1, kFlySeconds).OnComplete(land);
    } else {
        rt::DOMove(transform, aim, kFlySeconds).OnComplete(land);
    }
    // Runs beside the movement and needs no callback, because the movement's tween already removes
    // the icon.
    rt::DOScale(transform, kFlyEndScale, kFlySeconds);
}

// ---- Small tween sequences ----------------------------------------------------------------------

rt::Sequence UT_Helper::Sequence_Click(rt::Text* text, std::function<void()> onComplete) {
    // Without a text the result is an empty sequence and onComplete is not called, so a caller
    // must not rely on it for a required step.
    if (!text) return {};
    rt::RectTransform& transform = text->Transform();
    rt::Sequence sequence = rt::CreateSequence(text->GetGameObject());
    // The targets are absolute and the last ones are scale one and full opacity. The text
    // therefore ends there whatever it started with, also when taps follow each other quickly.
    sequence.Append(rt::DOScale(transform, rt::Vec3{0.6f, 0.6f, 1}, 0.05f))
        .Append(rt::DOFade(*text, 0.8f, 0.04f))
        .Append(rt::DOFade(*text, 1, 0.05f))
        .Append(rt::DOScale(transform, rt::Vec3{1, 1.4f, 1}, 0.1f))
        .Append(rt::DOScale(transform, rt::Vec3{1, 1, 1}, 0.05f));
    if (onComplete) sequence.OnComplete(std::move(onComplete));
    return sequence;
}

rt::Sequence UT_Helper::Sequence_NumberChange(rt::Text* text, std::function<void()> onComplete) {
    if (!text) return {};
    rt::RectTransform& transform = text->Transform();
    rt::Sequence sequence = rt::CreateSequence(text->GetGameObject());
    // Swells to one and a half times and back to scale one; a text laid out at another scale would
    // end at one.
    sequence.Append(rt::DOScale(transform, rt::Vec3{1.5f, 1.5f, 1}, 0.05f))
        .Append(rt::DOScale(transform, rt::Vec3{1, 1, 1}, 0.1f));
    if (onComplete) sequence.OnComplete(std::move(onComplete));
    return sequence;
}

// ---- Dialog senders -----------------------------------------------------------------------------

void UT_Helper::ShowFilled(UIPanelType type, const char* msgType, const char* key,
                           MessageValue content) {
    // The fill may run much later, when the push had to wait behind an open panel of the kind. The
    // content is therefore moved into the callback, while msgType and key are kept as bare
    // pointers and must point to constants that live that long.
    UIManager::Instance().PushPanelAndFill(
        type, [msgType, key, content = std::move(content)] { SendMessage(msgType, key, content); });
}

void UT_Helper::ShowMsgBox(const std::string& info) {
    ShowFilled(UIPanelType::MsgBox, SysDefine::MsgType_ShowMsgBox,
               SysDefine::MsgInfo_ShowMsgBox_FillContent, info);
}

void UT_Helper::ShowUpgrade(int32_t oldLevel, int32_t newLevel) {
    // The pair is ordered: the old level first, the new one second.
    ShowFilled(UIPanelType::Upgrade, SysDefine::MsgType_ShowUpgrade,
               SysDefine::MsgInfo_ShowUpgrade_FillContent,
               FloatPair{static_cast<float>(oldLevel), static_cast<float>(newLevel)});
}

void UT_Helper::ShowAwardRank() {
    // This award has no values to pass, so a pair of zeros fills the content.
    ShowFilled(UIPanelType::AwardRank, SysDefine::MsgType_ShowRankAward,
               SysDefine::MsgInfo_ShowRankAward_FillContent, FloatPair{0, 0});
}

void UT_Helper::ShowAwardTask(int32_t taskType, int32_t taskId) {
    ShowFilled(UIPanelType::AwardTask, SysDefine::MsgType_ShowTaskAward,
               SysDefine::MsgInfo_ShowTaskAward_FillContent,
               FloatPair{static_cast<float>(taskType), static_cast<float>(taskId)});
}

void UT_Helper::ShowAwardJackpot(uint64_t award) {
    // The award is sent as a 64-bit integer and not as a FloatPair, so large amounts keep every
    // digit.
    ShowFilled(UIPanelType::AwardJackpot, SysDefine::MsgType_ShowJackpotAward,
               SysDefine::MsgInfo_ShowJackpotAward_FillContent, award);
}

void UT_Helper::ShowAwardPuzzles(uint64_t award) {
    ShowFilled(UIPanelType::AwardPuzzles, SysDefine::MsgType_ShowPuzzlesAward,
               SysDefine::MsgInfo_ShowPuzzlesAward_FillContent, award);
}

void UT_Helper::SendMessage(const std::string& strMsgType, const std::string& strSmallClassType,
                            MessageValue objMsgContent) {
    MessageCenter::SendMessage(strMsgType,
                               KeyValuesUpdate(strSmallClassType, std::move(objMsgContent)));
}

// ---- General utilities --------------------------------------------------------------------------

std::string UT_Helper::FormatThousands(uint64_t value) {
    const std::string digits = std::to_string(value);
    std::string text;
    text.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three. For 1234567
        // that is before the 2 (six left) and before the 5 (three left); the test on i keeps
        // "123456" from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

void UT_Helper::SetActive(rt::GameObject* go, bool value, bool force) {
    // Force repeats the call on an object already in the wanted state.
    if (go && (go->ActiveSelf() != value || force)) go->SetActive(value);
}

rt::Routine UT_Helper::DelayToInvokeDo(std::function<void()> action, double delaySeconds) {
    co_await rt::WaitSeconds(delaySeconds);
    // The action is a by-value parameter, so it lives in the routine through the wait; an empty
    // one is allowed and does nothing.
    if (action) action();
}

rt::RoutineHandle UT_Helper::DelayToInvokeDo(rt::Behaviour& owner, std::function<void()> action,
                                             double delaySeconds) {
    // Prefer this form when the action touches the owner's members, since the routine is dropped
    // with the owner's object.
    return owner.StartRoutine(DelayToInvokeDo(std::move(action), delaySeconds));
}

void UT_Helper::ClearMemory() {
    // Nothing to do: the engine's resources keep what they loaded for the whole run and offer
    // no unloading, and there is no garbage collector to run.
}

}  // namespace bingo
