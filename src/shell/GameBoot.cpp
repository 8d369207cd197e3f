#include "shell/GameBoot.h"

#include "record/RecordManager.h"
#include "runtime/core/Engine.h"
#include "shell/CommonTemplates.h"
#include "shell/UIManager.h"
#include "shell/startup/StartScene.h"
#include "shell/startup/StartupTemplates.h"

namespace bingo {

void BootGame(rt::Engine& engine) {
    RegisterCommonTemplates(engine.GetTemplates());
    RegisterStartupTemplates(engine.GetTemplates());
    BuildStartScene(engine);
}

nlohmann::json DumpState() {
    nlohmann::json state;
    state["panels"] = UIManager::Instance().PanelStackNames();
    const RecordManager& record = RecordManager::Instance();
    const CashAsset& wallet = record.GetCashAsset();
    state["wallet"] = {{"Coin", wallet.Coin()}, {"Chips", wallet.Chips()}, {"Keys", wallet.Keys()}};
    state["level"] = record.Level();
    return state;
}

}  // namespace bingo
