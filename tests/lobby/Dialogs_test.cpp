// The lobby's small dialogs: the rating dialog and its three answers, the quit dialog that
// saves before it quits, and the notice box with its words.
#include <fstream>

#include <nlohmann/json.hpp>

#include "common/MessageCenter.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyPanel.h"
#include "record/RecordManager.h"
#include "record/TimeHelper.h"
#include "runtime/core/Clock.h"
#include "runtime/core/PrefStore.h"
#include "shell/RatePanel.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"
#include "tables/SysDefine.h"

namespace {

using bingo::RecordManager;
using bingo::UIManager;
using bingo::UIPanelType;
using lobbytest::LobbyTest;
using Names = std::vector<std::string>;

class RateDialogTest : public LobbyTest {
  protected:
    // A player of level 4 who installed the game four days ago, past the first check.
    void Prepare() {
        LaunchToLobby();
        ReopenLobby(4);
        rt::WallTime installed = rt::GetClock().LocalNow();
        installed.unixMicros -= static_cast<int64_t>(4 * 86400e6);
        bingo::TimeHelper::SaveTime(
            bingo::TimeHelper::KeyOf(bingo::TimeHelperType::Intall_Self_Time), installed);
        RecordManager& record = RecordManager::Instance();
        record.EnterFromLoading = false;
        record.SetRateState(0);
        record.SetRateLevel(0);
    }
};

struct Answer {
    const char* button;
    int32_t state;
    const char* sound;
};

TEST_F(RateDialogTest, EachAnswerIsKeptAndTheLobbyNeverAsksAgain) {
    const Answer answers[] = {
        {"No", 1, "close_menu"},
        {"Later", 3, "close_menu"},
        {"Rate", 2, "click"},
    };
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.button);
        Prepare();
        Lobby()->CheckShowRatePanel();
        ASSERT_EQ(Panels(), (Names{"Lobby", "ToMarket"}));
        EXPECT_EQ(RecordManager::Instance().RateLevel(), 4) << "the level it was asked at";
        runner->Wait(1.0);
        const size_t opened = runner->Backend().RecordedPlatform().OpenedUrls().size();
        TakeEffects();
        TapPath(std::string("RatePanel(Clone)/Content/") + answer.button);
        EXPECT_EQ(TakeEffects(), Names{answer.sound});
        EXPECT_EQ(RecordManager::Instance().RateState(), answer.state);
        runner->Wait(0.6);
        EXPECT_EQ(Panels(), Names{"Lobby"});
        const auto& urls = runner->Backend().RecordedPlatform().OpenedUrls();
        if (answer.state == 2) {
            ASSERT_EQ(urls.size(), opened + 1);
            EXPECT_EQ(urls.back(), bingo::SysDefine::AppUrlSelf);
        } else {
            EXPECT_EQ(urls.size(), opened);
        }

        // A level later the state alone keeps the dialog away (the reward of going to the store
        // is the lobby's business).
        RecordManager::Instance().SetLevel(5);
        Lobby()->CheckShowRatePanel();
        EXPECT_NE(Panels(), (Names{"Lobby", "ToMarket"}));
        Quit();
    }
}

TEST_F(LobbyTest, TheQuitDialogSavesThePreferencesBeforeItQuits) {
    LaunchToLobby();
    runner->PressBack();
    runner->Wait(0.6);
    ASSERT_EQ(Panels(), (Names{"Lobby", "Quit"}));

    // The picture opens the page of our other games and leaves the dialog open.
    TakeEffects();
    TapPath("QuitPanel(Clone)/Content/Promotion");
    EXPECT_EQ(TakeEffects(), Names{"click"});
    EXPECT_EQ(runner->Backend().RecordedPlatform().OpenedUrls().back(),
              bingo::SysDefine::AppUrlQuitPromotion);
    EXPECT_EQ(Panels(), (Names{"Lobby", "Quit"}));

    // A choice still only in memory reaches the disk before the game ends.
    RecordManager::Instance().SetOpenNotification(false);
    TapPath("QuitPanel(Clone)/Content/Yes");
    EXPECT_TRUE(runner->GetEngine().QuitRequested());
    std::ifstream in(dataDir / "Preferences.json");
    EXPECT_EQ(nlohmann::json::parse(in)["values"]["Option_OpenNotification"]["int"], 0);
}

TEST_F(LobbyTest, TheNoticeShowsTheWordsItIsSentAndForgetsItsListenerWhenLeaving) {
    LaunchToLobby();
    const std::string channel = bingo::SysDefine::MsgType_ShowMsgBox;
    bingo::UT_Helper::ShowMsgBox("Nothing selected");
    EXPECT_EQ(NoticeText(), "Nothing selected");
    EXPECT_EQ(bingo::MessageCenter::ListenerCount(channel), 1u);
    // Whatever the key: words are shown, anything else clears the box.
    bingo::UT_Helper::SendMessage(channel, "any key", std::string("Other words"));
    EXPECT_EQ(NoticeText(), "Other words");
    bingo::UT_Helper::SendMessage(channel, "any key", int32_t{7});
    EXPECT_EQ(NoticeText(), "");

    runner->Wait(0.6);
    TapPath("MsgBoxPanel(Clone)/Content/Close");
    EXPECT_EQ(bingo::MessageCenter::ListenerCount(channel), 0u) << "gone as the exit starts";
    runner->Wait(0.6);
    EXPECT_EQ(Panels(), Names{"Lobby"});
}

}  // namespace
