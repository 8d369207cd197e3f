#include "lobby/LobbyFixture.h"

#include "record/RecordManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Text.h"
#include "shell/BasePanel.h"
#include "shell/LobbyPanel.h"
#include "shell/MsgBoxPanel.h"
#include "shell/UIManager.h"

namespace lobbytest {

void LobbyTest::LaunchToLobby() {
    AcceptTermsBeforeLaunch();
    Launch();
    ASSERT_TRUE(RunUntil([&] { return Panels() == std::vector<std::string>{"Lobby"}; }, 8.0));
    runner->Step();  // the lobby's first frame
    TakeEffects();
}

void LobbyTest::ReopenLobby(int level) {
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
        names.push_back(path.substr(path.rfind('/') + 1));
    }
    return names;
}

bool LobbyTest::CanTap(const std::string& tail) {
    for (const std::string& path : runner->TappablePaths()) {
        if (path.size() >= tail.size() &&
            path.compare(path.size() - tail.size(), tail.size(), tail) == 0) {
            return true;
        }
    }
    return false;
}

std::string LobbyTest::NoticeText() {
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
    effectsSeen_ = played.size();
    return effects;
}

bingo::LobbyPanel* LobbyTest::Lobby() const {
    return Find<bingo::LobbyPanel>();
}

}  // namespace lobbytest
