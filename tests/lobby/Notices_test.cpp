// Notices and award screens that come close together: none is lost or written over. A notice
// sent while the box slides away follows it once it has gone; notices sent together are shown
// one after another; two jackpots won in one moment show two screens with their own amounts.
#include "common/MessageCenter.h"
#include "lobby/LobbyFixture.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Text.h"
#include "shell/MsgBoxPanel.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"
#include "tables/SysDefine.h"

namespace {

using bingo::UIManager;
using bingo::UT_Helper;
using lobbytest::LobbyTest;
using Names = std::vector<std::string>;

class NoticesTest : public LobbyTest {
  protected:
    bingo::MsgBoxPanel* Box() const {
        return dynamic_cast<bingo::MsgBoxPanel*>(UIManager::Instance().TopPanel());
    }
    float BoxX() const { return Box()->Content()->LocalPosition().x; }
};

TEST_F(NoticesTest, ANoticeSentWhileTheBoxSlidesAwayShowsOnceTheBoxHasGone) {
    LaunchToLobby();
    UT_Helper::ShowMsgBox("Your purchase could not be completed.");
    runner->Wait(0.6);
    const rt::ObjectHandle first = Box()->GetGameObject().Handle();
    TapPath("MsgBoxPanel(Clone)/Content/Close");
    runner->Wait(0.2);
    UT_Helper::ShowMsgBox("The key shop is coming soon!");

    // The first box slides all the way out with its own words.
    EXPECT_EQ(Box()->GetGameObject().Handle(), first);
    EXPECT_EQ(NoticeText(), "Your purchase could not be completed.");
    runner->Wait(0.25);
    EXPECT_TRUE(first.IsAlive());
    EXPECT_LT(BoxX(), -400) << "still sliding out";

    // Then the second slides in from the right, with its words.
    runner->Wait(0.1);
    EXPECT_FALSE(first.IsAlive());
    EXPECT_EQ(Panels(), (Names{"Lobby", "MsgBox"}));
    EXPECT_EQ(NoticeText(), "The key shop is coming soon!");
    EXPECT_GT(BoxX(), 300);
    CloseNotice();
    EXPECT_EQ(Panels(), Names{"Lobby"});
}

TEST_F(NoticesTest, NoticesSentTogetherAreShownOneAfterAnotherInTheirOrder) {
    LaunchToLobby();
    UT_Helper::ShowMsgBox("One");
    UT_Helper::ShowMsgBox("Two");
    UT_Helper::ShowMsgBox("Three");
    for (const char* words : {"One", "Two", "Three"}) {
        runner->Wait(0.6);
        EXPECT_EQ(NoticeText(), words);
        EXPECT_EQ(Panels(), (Names{"Lobby", "MsgBox"}));
        CloseNotice();
    }
    runner->Wait(0.6);
    EXPECT_EQ(Panels(), Names{"Lobby"});
    EXPECT_EQ(bingo::MessageCenter::ListenerCount(bingo::SysDefine::MsgType_ShowMsgBox), 0u);
}

TEST_F(NoticesTest, TwoJackpotsWonInOneMomentShowTwoScreensWithTheirOwnAmounts) {
    LaunchToLobby();
    UT_Helper::ShowAwardJackpot(12000);
    UT_Helper::ShowAwardJackpot(34000);
    const auto amount = [] {
        const auto found = rt::Engine::Current()->GetScene().FindByPathTail("Content/Award");
        const rt::Text* text =
            found.size() == 1 ? found.front()->GetComponentInChildren<rt::Text>(true) : nullptr;
        return text ? text->GetText() : std::string("<none>");
    };
    runner->Wait(1.5);
    EXPECT_EQ(amount(), "12,000");
    // Each closes by itself after its show; the second then slides in.
    ASSERT_TRUE(RunUntil([&] { return amount() == "34,000"; }, 8.0));
    EXPECT_EQ(Panels(), (Names{"Lobby", "AwardJackpot"}));
    ASSERT_TRUE(RunUntil([&] { return Panels() == Names{"Lobby"}; }, 8.0));
}

}  // namespace
