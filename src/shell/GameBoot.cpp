/*
 * Sets the game up on an engine and serves scripted runs with commands and a JSON picture of the
 * state. BootGame registers sprite borders and templates, gives the award queue its screen
 * openers, then builds the start scene and hooks the network poll into the frame. DumpState
 * collects what the panel stack, the record, the shop and a running round report about themselves.
 */
#include "shell/GameBoot.h"

#include "platform/sandbox/SandboxScriptCommands.h"
#include "record/AwardScreens.h"
#include "record/RecordManager.h"
#include "round/GamePanel.h"
#include "round/RoundTemplates.h"
#include "round/SummaryPanel.h"
#include "round/SummaryTemplates.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Scene.h"
#include "runtime/net/HttpGet.h"
#include "shell/CommonTemplates.h"
#include "shell/SpriteBorders.h"
#include "shell/TopBarTemplate.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"
#include "shell/awards/AwardTemplates.h"
#include "shell/startup/StartScene.h"
#include "shell/startup/StartupTemplates.h"
#include "shop/IAP.h"
#include "shop/ShopScriptCommands.h"
#include "shop/ShopTemplates.h"

namespace bingo {

// The order matters: the start scene is built after the templates are registered and the award
// openers are set, so nothing it starts can find them missing.
void BootGame(rt::Engine& engine) {
    SetSpriteBorders(engine.GetResources());
    RegisterCommonTemplates(engine.GetTemplates());
    RegisterStartupTemplates(engine.GetTemplates());
    RegisterRoundTemplates(engine.GetTemplates());
    RegisterTopBarTemplate(engine.GetTemplates());
    RegisterAwardTemplates(engine.GetTemplates());
    RegisterSummaryTemplates(engine.GetTemplates());
    // The award queue of the record opens its screens here.
    AwardScreens& screens = AwardScreens::Instance();
    screens.showUpgrade = UT_Helper::ShowUpgrade;
    screens.showTask = UT_Helper::ShowAwardTask;
    screens.showPuzzles = UT_Helper::ShowAwardPuzzles;
    RegisterShopTemplates(engine.GetTemplates());
    BuildStartScene(engine);
    // Network answers (the time service) reach the game on the main thread, once a frame.
    engine.AddFrameHook([] { rt::HttpGet::Instance().Poll(); });
}

void AddGameScriptCommands(rt::HeadlessRunner& runner) {
    AddSandboxScriptCommands(runner);
    AddShopScriptCommands(runner);
}

nlohmann::json DumpState() {
    nlohmann::json state;
    state["panels"] = UIManager::Instance().PanelStackNames();
    const RecordManager& record = RecordManager::Instance();
    const CashAsset& wallet = record.GetCashAsset();
    state["wallet"] = {{"Coin", wallet.Coin()}, {"Chips", wallet.Chips()}, {"Keys", wallet.Keys()}};
    state["level"] = record.Level();
    state["awardQueue"] = record.AwardOperationQueue().Kinds();
    // The cast gives null both when no summary is found and when the panel is of another class;
    // the "summary" key is then left out.
    const auto* summary =
        dynamic_cast<const SummaryPanel*>(UIManager::Instance().FindPanel(UIPanelType::Summary));
    if (summary) state["summary"] = summary->DumpState();
    // The shop may not exist yet. The "purchases" entry is still written, with empty lists for
    // pending and credited, while the owed purchases come from the wallet and need no shop.
    const IAP* iap = IAP::Find();
    state["purchases"] = {
        {"pending", iap ? iap->PendingProductIds() : std::vector<std::string>{}},
        {"credited", iap ? iap->CreditedSinceStart() : std::vector<std::string>{}},
        {"owed", wallet.OwedPurchases}};
    // A round screen is active exactly while it is on the stack.
    if (rt::Engine* engine = rt::Engine::Current()) {
        // The "round" key appears only when an engine is running and its scene has such a screen,
        // so a script has to test for the key before reading it.
        if (const auto* round = engine->GetScene().FindObjectOfType<GamePanel>()) {
            state["round"] = round->DumpRound();
        }
    }
    return state;
}

}  // namespace bingo
