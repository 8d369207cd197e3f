/*
 * Connects the game to a freshly built engine and describes the running game as one JSON object
 * for scripts. Booting registers the screen templates and the callbacks that other modules open
 * screens through, then builds the start scene and adds a poll of network answers to each frame.
 * The dump gathers its values from the game's singletons, the panels and the scene. Where an open
 * screen holds a newer choice than the round does, the screen's value is the one reported.
 */
#include "lobby/GameBoot.h"

#include "engine/GameManager.h"
#include "lobby/LobbyTemplate.h"
#include "platform/ads/AdsSuperManager.h"
#include "platform/sandbox/SandboxScriptCommands.h"
#include "record/AwardScreens.h"
#include "record/RecordManager.h"
#include "round/BetPanel.h"
#include "round/BetTemplate.h"
#include "round/GamePanel.h"
#include "round/OptionTemplate.h"
#include "round/PowerupsPanel.h"
#include "round/PowerupsTemplate.h"
#include "round/RoundTemplates.h"
#include "round/SmashEggTemplate.h"
#include "round/SummaryPanel.h"
#include "round/SummaryTemplates.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Scene.h"
#include "runtime/net/HttpGet.h"
#include "shell/AchievementTemplate.h"
#include "shell/AdsTemplates.h"
#include "shell/CommonTemplates.h"
#include "shell/DialogTemplates.h"
#include "shell/GoalsDump.h"
#include "shell/RankingTemplate.h"
#include "shell/SettingTemplate.h"
#include "shell/SpriteBorders.h"
#include "shell/TopBarTemplate.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"
#include "shell/awards/AwardTemplates.h"
#include "shell/guide/GuideManager.h"
#include "shell/guide/GuideMaskTemplate.h"
#include "shell/profile/HeadPanelTemplate.h"
#include "shell/profile/UserNamePanelTemplate.h"
#include "shell/sandbox/SandboxScreensOnPanels.h"
#include "shell/startup/StartScene.h"
#include "shell/startup/StartupTemplates.h"
#include "shop/IAP.h"
#include "shop/ShopScriptCommands.h"
#include "shop/ShopTemplates.h"

namespace bingo {
namespace {

// Starts from an explicit array, because a default json value is null: with no kinds the result
// prints as [] and not as null.
nlohmann::json KindNames(const std::vector<ObjectType>& kinds) {
    nlohmann::json names = nlohmann::json::array();
    for (ObjectType kind : kinds) names.push_back(ObjectTypeName(kind));
    return names;
}

// The round being chosen: the stage, the bet and cards (as the bet screen shows them while it
// is open), what the round will cost, the powerups waiting for it, and the powerups screen's
// bags.
// The kind's panel when it is on the stack (loaded ahead of use, it waits inactive).
template <class T>
const T* OnStack(UIPanelType type) {
    // The cast passes a null pointer through and also gives null for a panel of another class, so
    // the one test below covers both cases.
    const auto* panel = dynamic_cast<const T*>(UIManager::Instance().FindPanel(type));
    return panel && panel->GetGameObject().ActiveInHierarchy() ? panel : nullptr;
}

// Bet and cards start from the round's own values, and an active bet screen's selection replaces
// them in the output. The round itself is not changed here.
void DumpChoice(nlohmann::json& state) {
    const GameManager& round = GameManager::Instance();
    int32_t bet = round.BetPerCard;
    int32_t cards = round.PlayCardNum;
    if (const auto* screen = OnStack<BetPanel>(UIPanelType::Bet)) {
        bet = screen->BetNumSelect();
        cards = screen->CardNumSelect();
    }
    // The stage, the cost and the other fields come straight from the round. betNeedChips is the
    // round's stored figure and is not worked out from the bet and cards above.
    state["choice"] = {{"stage", round.StageIndex},
                       {"betPerCard", bet},
                       {"cards", cards},
                       {"betNeedChips", round.BetNeedChips},
                       {"unlockMega", round.UnlockMega},
                       {"jigsawPerCard", round.JigsawNum}};
    state["powerups"] = KindNames(round.m_powerups);
    // The "bags" key exists only while the powerups screen is active, so a reader must check for
    // it. The "powerups" key above is written each time, even as an empty list.
    if (const auto* screen = OnStack<PowerupsPanel>(UIPanelType::Powerups)) {
        nlohmann::json bags = nlohmann::json::array();
        for (const auto& bag : screen->PaperBags()) {
            // Each bag is added as a nested array of three names in the order type0, type1, type2,
            // so "list" has one entry per bag.
            bags.push_back(KindNames({bag.type0, bag.type1, bag.type2}));
        }
        state["bags"] = {{"list", bags}, {"shown", screen->CurrentPaperBagIndex()}};
    }
}

}  // namespace

// Meant to run once per engine, since each call registers the templates and adds the frame hook
// again. A new screen's registration belongs above BuildStartScene.
void BootGame(rt::Engine& engine) {
    SetSpriteBorders(engine.GetResources());
    RegisterCommonTemplates(engine.GetTemplates());
    RegisterStartupTemplates(engine.GetTemplates());
    RegisterAdsTemplates(engine.GetTemplates());
    RegisterTopBarTemplate(engine.GetTemplates());
    RegisterDialogTemplates(engine.GetTemplates());
    RegisterLobbyTemplate(engine.GetTemplates());
    RegisterSettingTemplate(engine.GetTemplates());
    RegisterOptionTemplate(engine.GetTemplates());
    RegisterRoundTemplates(engine.GetTemplates());
    RegisterBetTemplate(engine.GetTemplates());
    RegisterPowerupsTemplate(engine.GetTemplates());
    RegisterAwardTemplates(engine.GetTemplates());
    RegisterSummaryTemplates(engine.GetTemplates());
    // The award queue of the record opens its screens here.
    AwardScreens& screens = AwardScreens::Instance();
    // These three callbacks let the record code open screens that live in the shell without
    // including it. They are set before the start scene exists, so they are in place before any of
    // its code can run.
    screens.showUpgrade = UT_Helper::ShowUpgrade;
    screens.showTask = UT_Helper::ShowAwardTask;
    screens.showPuzzles = UT_Helper::ShowAwardPuzzles;
    RegisterAchievementTemplate(engine.GetTemplates());
    RegisterRankingTemplates(engine.GetTemplates());
    RegisterSmashEggTemplate(engine.GetTemplates());
    RegisterGuideTemplates(engine.GetTemplates());
    RegisterHeadPanelTemplates(engine.GetTemplates());
    RegisterUserNamePanelTemplate(engine.GetTemplates());
    RegisterShopTemplates(engine.GetTemplates());
    // The platform's own screens: the ad façade's mask and the sandbox's sheets and test ads, on
    // the fixed layer above every panel.
    AdsSuperManager::PlaceOn([] { return UIManager::Instance().CanvasTransformFix(); });
    InstallSandboxScreens();
    // Comes after the registrations and callbacks, so that whatever the scene creates or triggers
    // can rely on them.
    BuildStartScene(engine);
    // Network answers (the offer-wall switch, the time service) reach the game on the main thread,
    // once a frame.
    engine.AddFrameHook([] { rt::HttpGet::Instance().Poll(); });
}

void AddGameScriptCommands(rt::HeadlessRunner& runner) {
    AddSandboxScriptCommands(runner);
    AddShopScriptCommands(runner);
}

// The keys "summary", "tutorial" and "round" are left out when there is nothing to report, and
// "bags" likewise. The other top-level keys are written on each call, so a script can read them
// without a check.
nlohmann::json DumpState() {
    nlohmann::json state;
    state["panels"] = UIManager::Instance().PanelStackNames();
    state["time"] = rt::GetClock().Time();
    const RecordManager& record = RecordManager::Instance();
    const CashAsset& wallet = record.GetCashAsset();
    state["wallet"] = {{"Coin", wallet.Coin()}, {"Chips", wallet.Chips()}, {"Keys", wallet.Keys()}};
    state["level"] = record.Level();
    state["awardQueue"] = record.AwardOperationQueue().Kinds();
    // Unlike the bet and powerups screens, the summary is not tested for being active, so one that
    // the manager holds inactive is dumped as well.
    const auto* summary =
        dynamic_cast<const SummaryPanel*>(UIManager::Instance().FindPanel(UIPanelType::Summary));
    if (summary) state["summary"] = summary->DumpState();
    // There may be no store object yet. "pending" and "credited" are then empty lists, which keeps
    // the shape the same for a reader, while "owed" comes from the wallet and is filled in either
    // way.
    const IAP* iap = IAP::Find();
    state["purchases"] = {
        {"pending", iap ? iap->PendingProductIds() : std::vector<std::string>{}},
        {"credited", iap ? iap->CreditedSinceStart() : std::vector<std::string>{}},
        {"owed", wallet.OwedPurchases}};
    state["goals"] = GoalsDump::Goals();
    state["freeBonus"] = GoalsDump::FreeBonus();
    state["goldenEgg"] = GoalsDump::GoldenEgg();
    // Adds its keys beside the others at the top level of the same object, not under a key of its
    // own.
    DumpChoice(state);
    state["ads"] = AdsSuperManager::StateForDump();
    if (const GuideManager* guide = GuideManager::Instance(); guide && guide->IsLoaded()) {
        // No object may be highlighted at the moment. The path is then written as an empty text,
        // so "highlighted" is there whenever "tutorial" is.
        const rt::GameObject* step = guide->Highlighted();
        state["tutorial"] = {{"file", guide->NowCsvFile()},
                             {"finished", guide->IsFinish()},
                             {"highlighted", step ? step->Path() : ""}};
    }
    // A round screen is active exactly while it is on the stack.
    if (rt::Engine* engine = rt::Engine::Current()) {
        // With no engine or no such panel, the "round" key is simply left out.
        if (const auto* round = engine->GetScene().FindObjectOfType<GamePanel>()) {
            state["round"] = round->DumpRound();
        }
    }
    return state;
}

}  // namespace bingo
