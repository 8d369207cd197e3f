#include "shell/UT_Helper.h"

#include <array>
#include <map>

#include "engine/SysDefine.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Registry.h"
#include "shell/MessageCenter.h"
#include "shell/UIManager.h"

namespace bingo {
namespace {

// Uploaded head pictures, loaded once per run by the head views.
struct CustomAvaterCache {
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

}  // namespace

// ---- Custom head pictures -----------------------------------------------------------------------

std::shared_ptr<rt::Sprite> UT_Helper::GetCustomAvater(const std::string& name) {
    const auto& cache = rt::Registry::Global().Get<CustomAvaterCache>().playerDefineAvater;
    const auto it = cache.find(name);
    return it == cache.end() ? nullptr : it->second;
}

void UT_Helper::SetCustomAvater(const std::string& name, std::shared_ptr<rt::Sprite> picture) {
    rt::Registry::Global().Get<CustomAvaterCache>().playerDefineAvater[name] = std::move(picture);
}

// ---- Resource paths and names
// ---------------------------------------------------------------------

std::string UT_Helper::GetPathOfObject(ObjectType objType) {
    const auto kind = static_cast<int32_t>(objType);
    if (kind < 1 || kind > static_cast<int32_t>(kObjectPictures.size())) return {};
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
    if (kind < 0 || kind >= static_cast<int32_t>(kPowerupPapers.size())) return {};
    return std::string("Dynamic/DrawPowerups/") + kPowerupPapers[static_cast<size_t>(kind)];
}

std::string UT_Helper::GetPathOfSkin(int32_t skinData) {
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
    return kColumns[static_cast<size_t>((number - 1) / 15)] + std::to_string(number);
}

// ---- Dialog senders
// -------------------------------------------------------------------------------

void UT_Helper::ShowMsgBox(const std::string& info) {
    UIManager::Instance().PushPanel(UIPanelType::MsgBox);
    SendMessage(SysDefine::MsgType_ShowMsgBox, SysDefine::MsgInfo_ShowMsgBox_FillContent, info);
}

void UT_Helper::ShowUpgrade(int32_t oldLevel, int32_t newLevel) {
    UIManager::Instance().PushPanel(UIPanelType::Upgrade);
    SendMessage(SysDefine::MsgType_ShowUpgrade, SysDefine::MsgInfo_ShowUpgrade_FillContent,
                FloatPair{static_cast<float>(oldLevel), static_cast<float>(newLevel)});
}

void UT_Helper::ShowAwardRank() {
    UIManager::Instance().PushPanel(UIPanelType::AwardRank);
    SendMessage(SysDefine::MsgType_ShowRankAward, SysDefine::MsgInfo_ShowRankAward_FillContent,
                FloatPair{0, 0});
}

void UT_Helper::ShowAwardTask(int32_t taskType, int32_t taskId) {
    UIManager::Instance().PushPanel(UIPanelType::AwardTask);
    SendMessage(SysDefine::MsgType_ShowTaskAward, SysDefine::MsgInfo_ShowTaskAward_FillContent,
                FloatPair{static_cast<float>(taskType), static_cast<float>(taskId)});
}

void UT_Helper::ShowAwardJackpot(uint64_t award) {
    UIManager::Instance().PushPanel(UIPanelType::AwardJackpot);
    SendMessage(SysDefine::MsgType_ShowJackpotAward,
                SysDefine::MsgInfo_ShowJackpotAward_FillContent, award);
}

void UT_Helper::ShowAwardPuzzles(uint64_t award) {
    UIManager::Instance().PushPanel(UIPanelType::AwardPuzzles);
    SendMessage(SysDefine::MsgType_ShowPuzzlesAward,
                SysDefine::MsgInfo_ShowPuzzlesAward_FillContent, award);
}

void UT_Helper::SendMessage(const std::string& strMsgType, const std::string& strSmallClassType,
                            MessageValue objMsgContent) {
    MessageCenter::SendMessage(strMsgType,
                               KeyValuesUpdate(strSmallClassType, std::move(objMsgContent)));
}

// ---- General utilities
// ----------------------------------------------------------------------------

void UT_Helper::SetActive(rt::GameObject* go, bool value, bool force) {
    if (go && (go->ActiveSelf() != value || force)) go->SetActive(value);
}

rt::Routine UT_Helper::DelayToInvokeDo(std::function<void()> action, double delaySeconds) {
    co_await rt::WaitSeconds(delaySeconds);
    if (action) action();
}

rt::RoutineHandle UT_Helper::DelayToInvokeDo(rt::Behaviour& owner, std::function<void()> action,
                                             double delaySeconds) {
    return owner.StartRoutine(DelayToInvokeDo(std::move(action), delaySeconds));
}

void UT_Helper::ClearMemory() {
    // Nothing to do: the engine's resources keep what they loaded for the whole run and offer
    // no unloading, and there is no garbage collector to run.
}

}  // namespace bingo
