#include "shell/GameBoot.h"

#include "platform/sandbox/SandboxScriptCommands.h"
#include "record/RecordManager.h"
#include "runtime/core/Engine.h"
#include "runtime/net/HttpGet.h"
#include "shell/CommonTemplates.h"
#include "shell/UIManager.h"
#include "shell/startup/StartScene.h"
#include "shell/startup/StartupTemplates.h"
#include "shop/IAP.h"
#include "shop/ShopScriptCommands.h"
#include "shop/ShopTemplates.h"

namespace bingo {

void BootGame(rt::Engine& engine) {
    RegisterCommonTemplates(engine.GetTemplates());
    RegisterStartupTemplates(engine.GetTemplates());
    RegisterShopTemplates(engine.GetTemplates(), engine.GetResources());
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
    const IAP* iap = IAP::Find();
    state["purchases"] = {
        {"pending", iap ? iap->PendingProductIds() : std::vector<std::string>{}},
        {"credited", iap ? iap->CreditedSinceStart() : std::vector<std::string>{}},
        {"owed", wallet.OwedPurchases}};
    return state;
}

}  // namespace bingo
