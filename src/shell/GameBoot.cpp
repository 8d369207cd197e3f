#include "shell/GameBoot.h"

#include "platform/sandbox/SandboxScriptCommands.h"
#include "record/RecordManager.h"
#include "round/GamePanel.h"
#include "round/RoundTemplates.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Scene.h"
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
    RegisterRoundTemplates(engine.GetTemplates());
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
    // A round screen is active exactly while it is on the stack.
    if (rt::Engine* engine = rt::Engine::Current()) {
        if (const auto* round = engine->GetScene().FindObjectOfType<GamePanel>()) {
            state["round"] = round->DumpRound();
        }
    }
    return state;
}

}  // namespace bingo
