// Screenshots of the settings, rating, quit and notice dialogs, written to the build folder's
// "shots" for a look (the checks are elsewhere).
#include "lobby/LobbyFixture.h"
#include "record/RecordManager.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"

namespace {

using bingo::UIManager;
using bingo::UIPanelType;
using lobbytest::LobbyTest;

// The only expectations here are those inside the helpers, such as a tap that must find its
// button. Each wait picks the moment of the picture: 0.25 seconds catches the settings still
// sliding, and 0.5 more shows them at rest.
TEST_F(LobbyTest, LookOfTheSettingsRatingQuitAndNoticeDialogs) {
    LaunchToLobby();
    bingo::RecordManager::Instance().SetHatchIntervalTime(2);
    bingo::RecordManager::Instance().SetOpenSound(false);
    TapPath("TopBar(Clone)/Content/Setting");
    runner->Wait(0.25);
    Shot("settings_sliding_in");
    runner->Wait(0.5);
    Shot("settings");
    TapPath("SettingPanel(Clone)/Content/Close");
    runner->Wait(0.6);

    // Pushed directly, which avoids the conditions on level and install time that the lobby checks
    // before it asks for a rating.
    UIManager::Instance().PushPanel(UIPanelType::ToMarket);
    runner->Wait(0.5);
    Shot("rating_stars_coming");
    runner->Wait(0.6);
    Shot("rating");
    TapPath("RatePanel(Clone)/Content/Later");
    runner->Wait(0.6);

    runner->PressBack();
    runner->Wait(0.6);
    Shot("quit");
    TapPath("QuitPanel(Clone)/Content/No");
    runner->Wait(0.6);

    bingo::UT_Helper::ShowMsgBox("Nothing selected");
    runner->Wait(0.6);
    Shot("message_box");
    TapPath("MsgBoxPanel(Clone)/Content/Close");
    runner->Wait(0.6);

    // A text of several sentences shows how the box copes with many words, next to the two words
    // of the shot before.
    bingo::UT_Helper::ShowMsgBox(
        "Your purchase could not be completed. Nothing was charged: please try again later, "
        "or check that the store is signed in. If it happens again, write to us from the "
        "settings: the feedback button opens a mail with your device's name.");
    runner->Wait(0.6);
    Shot("notice_long");
}

}  // namespace
