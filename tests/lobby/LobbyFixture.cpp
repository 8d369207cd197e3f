/*
 * Drives the running game as a player would, by tapping paths and letting frames or seconds pass,
 * and reads the result from the panel stack, the dumped state and the recorded sounds.
 * LaunchToLobby comes first; the other helpers act on the game it started. Taps go through
 * TapPath, whose failed assertion leaves only the helper it stands in, so the calling test runs on
 * with the failure recorded.
 */
#include "lobby/LobbyFixture.h"

#include <set>

#include "lobby/LobbyPanel.h"
#include "record/RecordManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Text.h"
#include "shell/BasePanel.h"
#include "shell/MsgBoxPanel.h"
#include "shell/UIManager.h"
#include "support/DumpedRound.h"

namespace lobbytest {

// Terms and tutorial are settled before the launch so that the lobby ends up as the only panel on
// the stack.
void LobbyTest::LaunchToLobby() {
    AcceptTermsBeforeLaunch();
    FinishTutorialBeforeLaunch();
    Launch();
    ASSERT_TRUE(RunUntil([&] { return Panels() == std::vector<std::string>{"Lobby"}; }, 8.0));
    runner->Step();  // the lobby's first frame
    // Drops the sounds of the start, so a test's first TakeEffects returns only what the test
    // itself caused.
    TakeEffects();
}

void LobbyTest::IntoARoundOnStageOne() {
    TapPath("Stage_1");
    TapPath("Panel/Go");
    runner->Wait(0.6);
    // The help does not have to appear, so it is closed only if its button can be tapped.
    if (CanTap("HelpInfo/Content/GotIt")) {
        TapPath("HelpInfo/Content/GotIt");
        runner->Wait(0.6);
    }
    TapPath("PowerupsPanel(Clone)/Play");
}

void LobbyTest::ReopenLobby(int level) {
    // The level is set before the push, so the new lobby is built for it.
    bingo::RecordManager::Instance().SetLevel(level);
    bingo::UIManager& stack = bingo::UIManager::Instance();
    stack.CleanPanel();
    stack.PushPanel(bingo::UIPanelType::Lobby);
    runner->Step();
    runner->Step();
    ASSERT_EQ(Panels(), std::vector<std::string>{"Lobby"});
}

void LobbyTest::TapPath(const std::string& path) {
    std::string whyNot;
    ASSERT_TRUE(runner->Tap(path, &whyNot)) << whyNot;
}

std::vector<std::string> LobbyTest::TappableNames() {
    std::vector<std::string> names;
    for (const std::string& path : runner->TappablePaths()) {
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
        names.push_back(path.substr(path.rfind('/') + 1));
    }
    return names;
}

bool LobbyTest::CanTap(const std::string& tail) {
    for (const std::string& path : runner->TappablePaths()) {
        // The length check keeps the unsigned subtraction from wrapping. The match is on plain
        // text, not whole path parts: the tail "Go" would also fit a path ending in "LetGo".
        if (path.size() >= tail.size() &&
            path.compare(path.size() - tail.size(), tail.size(), tail) == 0) {
            return true;
        }
    }
    return false;
}

std::string LobbyTest::NoticeText() {
    // The cast gives null when another panel is on top, so an empty result means either no notice
    // or a notice without words.
    auto* top = dynamic_cast<bingo::MsgBoxPanel*>(bingo::UIManager::Instance().TopPanel());
    rt::Text* text = top ? top->uiTextInfo.Get() : nullptr;
    return text ? text->GetText() : "";
}

void LobbyTest::CloseNotice() {
    runner->Wait(0.6);  // the slide-in turns input on at its end
    TapPath("MsgBoxPanel(Clone)/Content/Close");
    runner->Wait(0.6);
}

void LobbyTest::RegisterStandIn(bingo::UIPanelType type) {
    const std::string path = bingo::UIManager::Dict_parameters().at(type).path;
    runner->GetEngine().GetTemplates().Register(path, "StandIn", [](rt::GameObject& root) {
        root.Transform().StretchToParent();
        root.AddComponent<rt::CanvasGroup>();
        root.AddComponent<bingo::BasePanel>();
    });
}

std::vector<std::string> LobbyTest::TakeEffects() {
    const auto& played = runner->Backend().RecordedAudio().Played();
    std::vector<std::string> effects;
    for (size_t i = effectsSeen_; i < played.size(); ++i) {
        if (played[i].kind == rt::PlayedSound::Kind::Effect) effects.push_back(played[i].clip);
    }
    // The mark moves past music too, not just effects. With 3 sounds seen and 5 played, this call
    // looks at indexes 3 and 4 and the next starts at 5.
    effectsSeen_ = played.size();
    return effects;
}

bingo::LobbyPanel* LobbyTest::Lobby() const {
    return Find<bingo::LobbyPanel>();
}

std::string LobbyTest::Top() {
    const auto panels = Panels();
    return panels.empty() ? "" : panels.back();
}

bool LobbyTest::TapTappable(const std::string& tail) {
    for (const std::string& path : runner->TappablePaths()) {
        if (path.size() >= tail.size() &&
            path.compare(path.size() - tail.size(), tail.size(), tail) == 0) {
            TapPath(path);
            return true;
        }
    }
    return false;
}

bool LobbyTest::PlayRoundToTheSummary(double maxSeconds) {
    const std::string remedy = "Canvas/UIRootNormal/GamePanel(Clone)/Remedy";
    int taps = 0;
    // The condition does the playing: each look daubs what the state shows, then lets 0.2 seconds
    // pass. It holds only when the summary is on top and its show is over.
    const bool done = RunUntil(
        [&] {
            const nlohmann::json state = State();
            if (state.contains("summary") && state["summary"].value("showOver", false) &&
                Top() == "Summary") {
                return true;
            }
            // Between screens there is no round to play, so the look ends without a tap.
            if (!state.contains("round")) return false;
            const std::vector<std::string> cells = testsupport::CellsToDaub(state);
            for (const std::string& path : cells) TapPath(path);
            taps += static_cast<int>(cells.size());
            // With every ball called and nothing left to daub the player taps the remedy's
            // clock to finish. Not after a daub: what this look saw may be gone (a daubed
            // extra-balls cell takes the clock away while its two balls are drawn).
            const auto tappable = state["tappable"].get<std::set<std::string>>();
            if (cells.empty() && state["round"]["state"] == "CS_STATE_REMEDY" &&
                tappable.count(remedy)) {
                TapPath(remedy);
            }
            runner->Wait(0.2);
            return false;
        },
        maxSeconds);
    // Checked after a timeout as well, so a round that ends without a single daub does not pass as
    // played.
    EXPECT_GT(taps, 0) << "the player daubed the called numbers";
    return done;
}

// Expects the bet screen to be on top. Afterwards the round is the only panel, with the bet and
// power-ups screens gone from the stack.
void LobbyTest::FromBetIntoTheRound(bool buyABag) {
    TapPath("Panel/Go");
    ASSERT_EQ(Top(), "Powerups");
    runner->Wait(0.6);
    if (TapTappable("HelpInfo/Content/GotIt")) runner->Wait(0.6);
    if (buyABag) {
        TapPath("PowerupsPanel(Clone)/Normal");
        runner->Wait(1.1);
    }
    TapPath("PowerupsPanel(Clone)/Play");
    ASSERT_EQ(Panels(), std::vector<std::string>{"Game"});
}

}  // namespace lobbytest
