// The lobby: the stage strip under a finger, the wheel and the arrows, locked and open stages,
// the back key, the buttons of screens still to come, saving and the rating check.
#include <filesystem>

#include "common/MessageCenter.h"
#include "engine/GameManager.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyPanel.h"
#include "lobby/StageCardItem.h"
#include "record/RecordManager.h"
#include "record/TimeHelper.h"
#include "runtime/core/Clock.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/Text.h"
#include "shell/ComingScreens.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"
#include "shell/widgets/CenterOnChild.h"
#include "tables/SysDefine.h"

namespace {

using bingo::RecordManager;
using bingo::UIManager;
using bingo::UIPanelType;
using lobbytest::LobbyTest;
using Names = std::vector<std::string>;

// The width of one place on the strip. With stage n in the middle the content stands at -(n - 1) *
// kCellPitch: 0 for stage 1, -276 for stage 2 and -3036 for stage 12.
constexpr float kCellPitch = 276;

// Reads the content that slides, not the strip around it. The value falls as later stages come to
// the middle, so the tests compare it with negative multiples of kCellPitch.
float StripX(bingo::LobbyPanel& lobby) {
    return lobby.uiStrip->content.Get()->Transform().AnchoredPosition().x;
}

// Every stage card a tap would reach now.
Names VisibleStages(const Names& tappable) {
    Names stages;
    for (const std::string& name : tappable) {
        // Searching backwards from position 0 can match at the start alone, so this is a prefix
        // test: "Stage_2" passes and a name with "Stage_" further in does not.
        if (name.rfind("Stage_", 0) == 0) stages.push_back(name);
    }
    return stages;
}

// Drives one strip by finger, wheel and arrows in turn, each part starting from the stage the last
// one left. The waits of 0.35 s let a glide end before the exact position is read.
TEST_F(LobbyTest, TheStripSnapsUnderAFingerAndStepsWithTheWheelAndTheArrows) {
    LaunchToLobby();
    bingo::LobbyPanel& lobby = *Lobby();
    EXPECT_EQ(lobby.CurCenterIndex(), 1);
    EXPECT_EQ(VisibleStages(TappableNames()), (Names{"Stage_1", "Stage_2"}))
        << "stage 1 stands in the middle with the margin on its left";

    // A drag of 1.4 cells to the left glides on to the nearest place: stage 2 in the middle.
    std::string whyNot;
    // The finger goes from 900 to 514, which is 386 to the left. That lies 110 past the place of
    // stage 2 (276) and 166 short of stage 3 (552), so stage 2 is the nearer one.
    ASSERT_TRUE(runner->Swipe({900, 380}, {514, 390}, &whyNot)) << whyNot;
    // Read before any waiting: the index already names the stage the strip is heading for, while
    // the content is still on its way.
    EXPECT_EQ(lobby.CurCenterIndex(), 2) << "told when the glide starts";
    runner->Wait(0.35);
    EXPECT_FLOAT_EQ(StripX(lobby), -kCellPitch);
    EXPECT_EQ(VisibleStages(TappableNames()), (Names{"Stage_1", "Stage_2", "Stage_3"}));

    // The wheel steps one stage a notch: down (towards the player) shows the next.
    ASSERT_TRUE(runner->Wheel({667, 380}, -1, &whyNot)) << whyNot;
    runner->Wait(0.35);
    EXPECT_EQ(lobby.CurCenterIndex(), 3);
    EXPECT_FLOAT_EQ(StripX(lobby), -2 * kCellPitch);
    ASSERT_TRUE(runner->Wheel({667, 380}, 1, &whyNot));
    runner->Wait(0.35);
    EXPECT_EQ(lobby.CurCenterIndex(), 2);

    // Drops the sounds made so far, so that the check after the two arrows counts their clicks and
    // nothing earlier.
    TakeEffects();
    TapPath("ArrowRight");
    runner->Wait(0.35);
    EXPECT_EQ(lobby.CurCenterIndex(), 3);
    TapPath("ArrowLeft");
    runner->Wait(0.35);
    EXPECT_EQ(lobby.CurCenterIndex(), 2);
    EXPECT_EQ(TakeEffects(), (Names{"click", "click"}));

    // At the last stage the strip stops, and the right arrow is silent.
    for (int i = 0; i < 12; ++i) {
        // From stage 2 ten notches reach stage 12; the last two push against the end and must
        // neither move the index on nor carry the strip past its last place.
        ASSERT_TRUE(runner->Wheel({667, 380}, -1, &whyNot));
        runner->Wait(0.35);
    }
    EXPECT_EQ(lobby.CurCenterIndex(), 12);
    EXPECT_FLOAT_EQ(StripX(lobby), -11 * kCellPitch);
    TapPath("ArrowRight");
    runner->Wait(0.35);
    EXPECT_EQ(lobby.CurCenterIndex(), 12);
    // The sounds were last taken after the two arrow taps, so the empty list covers the twelve
    // wheel notches as well as this tap on the right arrow.
    EXPECT_EQ(TakeEffects(), Names{});
}

// The lock has to hold for two different reasons: stage 2 is closed until a level is reached,
// while the last stage stays closed whatever the level.
TEST_F(LobbyTest, ALockedStageShakesTellsItsLevelAndOpensNothing) {
    LaunchToLobby();
    // Item takes the stage number, counted from 1, so this is the same card that TapPath finds
    // below as Stage_2.
    bingo::StageCardItem* locked = Lobby()->Item(2);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->IsLocked());
    EXPECT_EQ(locked->uiTextUnlockLevel->GetText(), "Lv.3");
    EXPECT_TRUE(locked->uiGmObjLock.Get()->ActiveSelf());
    // A copy taken before the tap. The later comparison is exact, so the shake has to put the card
    // back on this very position; an offset left over from it, however small, would fail.
    const rt::Vec3 rest = locked->Transform().LocalPosition();

    TapPath("Stage_2");
    runner->Wait(0.1);
    EXPECT_NE(locked->Transform().LocalPosition(), rest) << "it shakes";
    runner->Wait(0.5);
    EXPECT_EQ(locked->Transform().LocalPosition(), rest) << "and comes to rest where it was";
    EXPECT_EQ(Panels(), Names{"Lobby"});
    EXPECT_EQ(TakeEffects(), Names{"click"});

    // The last stage stays closed at every level; its card says so.
    ReopenLobby(99);
    Lobby()->uiStrip->LocationTo(12);
    runner->Step();
    // Fetched anew because ReopenLobby built another lobby; the card in locked belonged to the one
    // that is gone.
    bingo::StageCardItem* last = Lobby()->Item(12);
    EXPECT_TRUE(last->uiGmObjLock.Get()->ActiveSelf());
    EXPECT_EQ(last->uiTextUnlockLevel->GetText(), "Soon");
    TapPath("Stage_12");
    runner->Wait(0.6);
    EXPECT_EQ(Panels(), Names{"Lobby"});
    // The neighbour is open at level 99, which shows that card 12 is not closed for want of a
    // level.
    EXPECT_FALSE(Lobby()->Item(11)->IsLocked());
}

// Follows one choice of stage through three places: the round's state in GameManager, the centre
// stage kept in the record, and the next lobby, which reads that record when it opens.
TEST_F(LobbyTest, AnOpenStageStartsAFreshRoundAndTheStripOpensThereNextTime) {
    LaunchToLobby();
    ReopenLobby(3);
    // Gives the reset something to clear. Without a powerup in place, the check that the list is
    // empty after the tap would hold even if nothing had been reset.
    bingo::GameManager::Instance().AddPowerups(bingo::ObjectType::Coin);
    std::string whyNot;
    ASSERT_TRUE(runner->Wheel({667, 380}, -1, &whyNot));
    runner->Wait(0.35);
    TapPath("Stage_2");
    EXPECT_EQ(Panels(), (Names{"Lobby", "Bet"}));
    EXPECT_EQ(bingo::GameManager::Instance().StageIndex, 2);
    EXPECT_TRUE(bingo::GameManager::Instance().m_powerups.empty()) << "the round was reset";
    EXPECT_EQ(RecordManager::Instance().CenterStageItemIndex(), 2);

    // The stack is emptied and a new lobby built, so the stage in the middle can come from the
    // record alone and not from a strip left where it was.
    ReopenLobby(3);
    EXPECT_EQ(Lobby()->CurCenterIndex(), 2);
    EXPECT_EQ(VisibleStages(TappableNames()), (Names{"Stage_1", "Stage_2", "Stage_3"}));
}

TEST_F(LobbyTest, TheBackKeyOpensTheQuitDialogOnlyWithTheLobbyInFront) {
    LaunchToLobby();
    runner->PressBack();
    EXPECT_EQ(Panels(), (Names{"Lobby", "Quit"}));
    // Lets the dialog finish coming in, so that the second press of the key meets a dialog at rest
    // in front of the lobby.
    runner->Wait(0.6);
    runner->PressBack();
    EXPECT_EQ(Panels(), (Names{"Lobby", "Quit"})) << "the covered lobby does not hear it";
    TapPath("QuitPanel(Clone)/Content/No");
    runner->Wait(0.6);
    EXPECT_EQ(Panels(), Names{"Lobby"});

    runner->PressBack();
    runner->Wait(0.6);
    TapPath("QuitPanel(Clone)/Content/Yes");
    // Quitting is a request noted on the engine, which is why the test can still read it after the
    // tap.
    EXPECT_TRUE(runner->GetEngine().QuitRequested());
}

// One way out of the lobby: the path tail of a button and the name Panels() gives to the screen it
// opens. Two buttons may share a screen, as the two ways to ChipsShop do.
struct ButtonWay {
    const char* path;
    const char* panel;
};

TEST_F(LobbyTest, EveryButtonOpensItsScreenAndAScreenNotInTheGameIsSaidToBeComing) {
    LaunchToLobby();
    const ButtonWay buttons[] = {
        {"Buttons/Skins", "SkinShop"},
        {"Buttons/Shop", "ChipsShop"},
        {"Buttons/Exchange", "Convert"},
        {"Buttons/Earn", "EarnChips"},
        {"TopBar(Clone)/Content/Coin/Add", "CoinShop"},
        {"TopBar(Clone)/Content/Chips/Add", "ChipsShop"},
        {"TopBar(Clone)/Content/Keys/Add", "KeysShop"},
        {"TopBar(Clone)/Content/Head", "Head"},
        {"TopBar(Clone)/Content/Name/TapArea", "UserName"},
    };
    // Each turn has to leave the lobby alone on the stack, since the next one expects exactly two
    // names there.
    for (const ButtonWay& button : buttons) {
        SCOPED_TRACE(button.path);
        // Whatever sounded while the previous screen closed is thrown away here, so the single
        // click below belongs to this button.
        TakeEffects();
        TapPath(button.path);
        EXPECT_EQ(Panels(), (Names{"Lobby", button.panel}));
        EXPECT_EQ(TakeEffects(), Names{"click"});
        runner->Wait(0.6);
        UIManager::Instance().PopPanel();
        // The popped screen may need some frames to go, so the stack is polled for up to a second
        // of game time instead of being read at once.
        ASSERT_TRUE(RunUntil([&] { return Panels() == Names{"Lobby"}; }, 1.0));
        EXPECT_TRUE(CanTap(button.path)) << "the lobby takes taps again";
    }

    // A kind whose screen is not in the game opens the notice box instead.
    for (int32_t kind = 1; kind <= static_cast<int32_t>(UIPanelType::ToMarket); ++kind) {
        const auto type = static_cast<UIPanelType>(kind);
        // Goes past the kinds that have a screen. The first one without is tried and the break
        // ends the search there; when every kind is ready, the checks below do not run.
        if (bingo::IsPanelReady(type)) continue;
        // The result false says that the screen itself was not pushed; the notice on the stack is
        // what the player gets in its place.
        EXPECT_FALSE(bingo::PushPanelOrTellComing(type));
        EXPECT_EQ(Panels(), (Names{"Lobby", "MsgBox"}));
        EXPECT_EQ(NoticeText(), bingo::ComingSoonText(type));
        CloseNotice();
        break;
    }
}

// ---- coming back into view ----------------------------------------------------------------------

class LobbyRatingTest : public LobbyTest {
  protected:
    // A player of the level, installed `days` ago, past the first check after loading.
    void Prepare(int level, double days) {
        // The order matters: the launch comes first because the record, the clock and the stored
        // times belong to the running game, and the lobby is reopened so that it shows the wanted
        // level.
        LaunchToLobby();
        ReopenLobby(level);
        rt::WallTime installed = rt::GetClock().LocalNow();
        // The clock counts microseconds and a day has 86400e6 of them, so 2.5 days move the
        // installation back by 216,000,000,000. The game's own clock is left alone.
        installed.unixMicros -= static_cast<int64_t>(days * 86400e6);
        bingo::TimeHelper::SaveTime(
            bingo::TimeHelper::KeyOf(bingo::TimeHelperType::Intall_Self_Time), installed);
        // With the flag still set, the next check would be used up on clearing it and the question
        // would not come.
        RecordManager::Instance().EnterFromLoading = false;
        RegisterStandIn(UIPanelType::ToMarket);
    }
    // Covers the lobby with a notice and closes it; returns when the lobby is in front again.
    void Uncover() {
        bingo::UT_Helper::ShowMsgBox("covering");
        runner->Wait(0.6);
        TapPath("MsgBoxPanel(Clone)/Content/Close");
        // Returns as soon as the lobby is alone, so the waits in the tests count from its return.
        // A failed ASSERT here leaves this helper but does not stop the test that called it.
        ASSERT_TRUE(RunUntil([&] { return Panels() == Names{"Lobby"}; }, 1.0));
    }
};

TEST_F(LobbyRatingTest, TheFirstCheckAfterLoadingOnlyClearsTheFlagThenTheRatingIsAsked) {
    Prepare(3, 4);
    // Puts back the flag that Prepare cleared, so the first return to the lobby is the one that is
    // swallowed.
    RecordManager::Instance().EnterFromLoading = true;
    Uncover();
    runner->Wait(1.1);
    EXPECT_FALSE(RecordManager::Instance().EnterFromLoading);
    EXPECT_EQ(Panels(), Names{"Lobby"});

    Uncover();
    // Together with the next wait this closes in on the delay: nothing after 0.9 s, the question
    // after 1.1 s.
    runner->Wait(0.9);
    EXPECT_EQ(Panels(), Names{"Lobby"}) << "one second after the lobby comes back";
    runner->Wait(0.2);
    EXPECT_EQ(Panels(), (Names{"Lobby", "ToMarket"}));
}

// One state in which the question must not come. The values of rateState used in these tests are 0
// for no answer yet, 1 for settled, 2 for a reward still owed and 3 for later; rateLevel is the
// level of the last asking.
struct RatingCase {
    const char* name;
    int level;
    double days;
    int rateState;
    int rateLevel;
};

TEST_F(LobbyRatingTest, TheRatingIsNotAskedBelowLevelThreeWithinThreeDaysOrOnceAnswered) {
    // Each row differs in one value from level 3, four days and no answer, the state in which the
    // test above does get the question. So a row that fails points at its own condition.
    const RatingCase cases[] = {
        {"level 2", 2, 4, 0, 0},
        {"two days", 3, 2.5, 0, 0},
        {"answered no", 3, 4, 1, 0},
        {"answered later", 3, 4, 3, 0},
        {"asked at this level", 3, 4, 0, 3},
    };
    for (const RatingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c.level, c.days);
        // Both values are written for every row, so nothing left in the record by the row before
        // can decide this one.
        RecordManager::Instance().SetRateState(c.rateState);
        RecordManager::Instance().SetRateLevel(c.rateLevel);
        Uncover();
        runner->Wait(1.2);
        EXPECT_EQ(Panels(), Names{"Lobby"});
        // Prepare launches the game again for the next row, so this run has to end first.
        Quit();
    }
}

TEST_F(LobbyRatingTest, ThePendingRatingRewardIsPaidThroughTheGiftPopupOnce) {
    Prepare(3, 4);
    const uint64_t coins = RecordManager::Instance().GetCashAsset().Coin();
    // State 2 means a reward is owed. The check pays it and moves the state to 1, which neither
    // pays again nor asks.
    RecordManager::Instance().SetRateState(2);
    Uncover();
    runner->Wait(1.2);
    EXPECT_EQ(RecordManager::Instance().RateState(), 1);
    EXPECT_NE(UIManager::Instance().CanvasTransformPopup()->Find("ReceiveChipsPanel(Clone)"),
              nullptr);
    // The 1000 coins are in the wallet before Collect is tapped; the tap takes the popup away and
    // adds nothing.
    EXPECT_EQ(RecordManager::Instance().GetCashAsset().Coin(), coins + 1000);
    TapPath("ReceiveChipsPanel(Clone)/Content/Collect");
    Uncover();
    runner->Wait(1.2);
    EXPECT_EQ(RecordManager::Instance().GetCashAsset().Coin(), coins + 1000) << "paid once";
}

TEST_F(LobbyRatingTest, TheCheckNeverRunsForACoveredOrADeadLobby) {
    Prepare(3, 4);
    // Covered again within the second: the check is dropped.
    Uncover();
    bingo::UT_Helper::ShowMsgBox("again");
    // Well past the second after which the check would have run. Had it survived, ToMarket would
    // lie on top of the notice.
    runner->Wait(1.5);
    EXPECT_EQ(Panels(), (Names{"Lobby", "MsgBox"}));
    CloseNotice();

    // Cleaning the stack resumes the lobby just before it goes; its check goes with it.
    UIManager::Instance().CleanPanel();
    // A new lobby at once gives a check left over from the old one a place to show its question;
    // the stack staying at the lobby alone proves that none was left.
    UIManager::Instance().PushPanel(UIPanelType::Lobby);
    runner->Wait(1.5);
    EXPECT_EQ(Panels(), Names{"Lobby"});
}

TEST_F(LobbyTest, ComingBackIntoViewSavesTheRecord) {
    LaunchToLobby();
    const auto saveFile = dataDir / "Record" / "GameData.sav";
    // The launch may have written the file already. With it gone, its existence later proves a new
    // save; removing a file that is not there is no error.
    std::filesystem::remove(saveFile);
    bingo::UT_Helper::ShowMsgBox("covering");
    // Being covered does not save. The write belongs to the moment the lobby comes back.
    EXPECT_FALSE(std::filesystem::exists(saveFile));
    CloseNotice();
    EXPECT_TRUE(std::filesystem::exists(saveFile));
}

TEST_F(LobbyTest, FocusChangesAreAnnounced) {
    LaunchToLobby();
    std::vector<bool> heard;
    const bingo::DelMessageDelivery listener([&](const bingo::KeyValuesUpdate& kv) {
        if (kv.Key().empty()) heard.push_back(kv.Bool());
    });
    bingo::MessageCenter::AddMsgListener(bingo::SysDefine::MsgType_AppEnterForeground, listener);
    runner->GetEngine().NotifyFocus(false);
    runner->GetEngine().NotifyFocus(true);
    // The listener writes into a local vector, so it has to be taken off before the test returns;
    // a later message would otherwise reach a vector that no longer exists.
    bingo::MessageCenter::RemoveMsgListener(bingo::SysDefine::MsgType_AppEnterForeground, listener);
    // No frame is stepped between the two focus changes and this check, so the messages are
    // delivered during NotifyFocus itself and in its order.
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

}  // namespace
