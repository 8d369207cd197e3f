/*
 * Decides whether a panel kind can be opened and answers a tap either way. A kind is ready when
 * the panel table knows it and the running engine has a template under its path; it is then
 * pushed, otherwise the message box shows its notice.
 */
#include "shell/ComingScreens.h"

#include <map>

#include "runtime/core/Engine.h"
#include "runtime/core/Templates.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"

namespace bingo {

bool IsPanelReady(UIPanelType type) {
    const auto& table = UIManager::Dict_parameters();
    const auto entry = table.find(type);
    rt::Engine* engine = rt::Engine::Current();
    // The order matters: the entry is read only after the end check, and the engine only when
    // there is one. Without an engine no kind is ready.
    return entry != table.end() && engine && engine->GetTemplates().Has(entry->second.path);
}

bool PushPanelOrTellComing(UIPanelType type) {
    if (!IsPanelReady(type)) {
        UT_Helper::ShowMsgBox(ComingSoonText(type));
        return false;
    }
    UIManager::Instance().PushPanel(type);
    return true;
}

std::string ComingSoonText(UIPanelType type) {
    using T = UIPanelType;
    static const std::map<UIPanelType, const char*> kNotices = {
        {T::CoinShop, "The coin shop is coming soon!"},
        {T::ChipsShop, "The chip shop is coming soon!"},
        {T::KeysShop, "The key shop is coming soon!"},
        {T::Convert, "The coin and chip exchange is coming soon!"},
        {T::SkinShop, "The daub shop is coming soon!"},
        {T::EarnChips, "Free chips for videos are coming soon!"},
        {T::Game, "The round is coming soon!"},
    };
    const auto found = kNotices.find(type);
    // A kind without its own text gets the general notice, so each kind has something to show.
    return found != kNotices.end() ? found->second : "This screen is coming soon!";
}

}  // namespace bingo
