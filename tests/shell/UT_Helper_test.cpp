/*
 * Checks the static helpers of the shell: resource paths built from object types and ids, dialog
 * openers, activation, delayed actions and the picture cache. The path test needs no scene, so it
 * compares a plain table of results. The others run on a shell fixture that supplies a scene,
 * panel templates and simulated seconds. For the dialogs, a listening panel writes each message
 * key it hears into a list owned by the test, which shows whether the panel existed before its
 * message was sent.
 */
#include <string>
#include <vector>

#include "common/MessageCenter.h"
#include "runtime/core/Resources.h"
#include "shell/BasePanel.h"
#include "shell/ShellFixture.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"
#include "tables/ObjectType.h"
#include "tables/SysDefine.h"

namespace {

using bingo::ObjectType;
using bingo::UT_Helper;

struct PathCase {
    std::string actual;
    std::string expected;
};

TEST(UT_HelperPaths, BuildTheNamedResourcePaths) {
    // The helpers run while this table is built, so both columns are plain strings by the time the
    // loop compares them. Types without a picture give an empty path, but Keys shares the chips
    // icon and None still has a powerup paper.
    const std::vector<PathCase> cases = {
        {UT_Helper::GetPathOfObject(ObjectType::EXP), "Dynamic/Object/xp"},
        {UT_Helper::GetPathOfObject(ObjectType::DoublePayout), "Dynamic/Object/doublePayout"},
        {UT_Helper::GetPathOfObject(ObjectType::Puzzles), "Dynamic/Object/jigsaw"},
        {UT_Helper::GetPathOfObject(ObjectType::Gift), "Dynamic/Object/gift"},
        {UT_Helper::GetPathOfObject(ObjectType::None), ""},
        {UT_Helper::GetPathOfObject(ObjectType::Keys), ""},
        {UT_Helper::GetPathOfIcon(ObjectType::Coin), "Dynamic/Icon/icon_coin"},
        {UT_Helper::GetPathOfIcon(ObjectType::Chips), "Dynamic/Icon/icon_chips"},
        {UT_Helper::GetPathOfIcon(ObjectType::Keys), "Dynamic/Icon/icon_chips"},
        {UT_Helper::GetPathOfIcon(ObjectType::Box), ""},
        {UT_Helper::GetPathOfPowerupsPaper(ObjectType::None), "Dynamic/DrawPowerups/none"},
        {UT_Helper::GetPathOfPowerupsPaper(ObjectType::LightenTwoCell),
         "Dynamic/DrawPowerups/lightenTwoCell"},
        {UT_Helper::GetPathOfPowerupsPaper(ObjectType::DoublePayout),
         "Dynamic/DrawPowerups/doublePayout"},
        {UT_Helper::GetPathOfPowerupsPaper(ObjectType::Puzzles), ""},
        {UT_Helper::GetPathOfSkin(105), "Dynamic/Skin/skin_105"},
        {UT_Helper::GetPathOfSkin(0), "Dynamic/Skin/skin_0"},
        {UT_Helper::GetPathOfSkin(-1), ""},
        {UT_Helper::GetPathOfStageBg(7), "Dynamic/backgroundNew/bg_7"},
        {UT_Helper::GetCustomHeadImgName(1003), "avater_1003.png"},
        {UT_Helper::GetAudioNameOfHatchBall(1), "b1"},
        {UT_Helper::GetAudioNameOfHatchBall(7), "b7"},
        {UT_Helper::GetAudioNameOfHatchBall(15), "b15"},
        {UT_Helper::GetAudioNameOfHatchBall(16), "i16"},
        {UT_Helper::GetAudioNameOfHatchBall(31), "n31"},
        {UT_Helper::GetAudioNameOfHatchBall(60), "g60"},
        {UT_Helper::GetAudioNameOfHatchBall(61), "o61"},
        {UT_Helper::GetAudioNameOfHatchBall(75), "o75"},
        {UT_Helper::GetAudioNameOfHatchBall(76), ""},
        {UT_Helper::GetAudioNameOfHatchBall(0), ""},
    };
    // The index goes into the failure text because several rows expect the same empty string and
    // could not be told apart by value.
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
    }
}

// A dialog that hears its fill message, as the award panels do.
class FillListenerPanel : public bingo::BasePanel {
  public:
    // Keeps a reference to the caller's list, so the list must outlive the panel.
    explicit FillListenerPanel(std::vector<std::string>& heard) : heard_(heard) {}

  protected:
    // Registers as soon as the panel wakes. A message sent before this point would not appear in
    // the list.
    void Awake() override {
        handler_ = bingo::DelMessageDelivery(
            [this](const bingo::KeyValuesUpdate& kv) { heard_.push_back(kv.Key()); });
        for (const char* type :
             {bingo::SysDefine::MsgType_ShowMsgBox, bingo::SysDefine::MsgType_ShowJackpotAward}) {
            bingo::MessageCenter::AddMsgListener(type, handler_);
        }
    }
    // Removes the same stored handler from both types. The handler captures this panel, so it must
    // not stay registered after the panel is gone.
    void OnDestroy() override {
        for (const char* type :
             {bingo::SysDefine::MsgType_ShowMsgBox, bingo::SysDefine::MsgType_ShowJackpotAward}) {
            bingo::MessageCenter::RemoveMsgListener(type, handler_);
        }
    }

  private:
    std::vector<std::string>& heard_;
    bingo::DelMessageDelivery handler_;
};

class UT_HelperSceneTest : public shelltest::ShellFixture {
  protected:
    // Messages that reached a listener registered before sending.
    std::vector<std::string> heard;
};

TEST_F(UT_HelperSceneTest, DialogSendersPushBeforeTheySend) {
    for (const char* path : {"Prefabs/MsgBoxPanel", "Prefabs/AwardJackpotPanel"}) {
        // The template callback runs later, when a panel is made from the path, and attaches the
        // listener to that new root.
        templates().Register(path, "Dialog", [this](rt::GameObject& root) {
            root.AddComponent<FillListenerPanel>(heard);
        });
    }
    UT_Helper::ShowMsgBox("hello");
    UT_Helper::ShowAwardJackpot(5000);
    EXPECT_EQ(bingo::UIManager::Instance().PanelStackNames(),
              (std::vector<std::string>{"MsgBox", "AwardJackpot"}));
    // The message box accounts for one fill message and the jackpot award for two, which gives
    // three keys in sending order.
    EXPECT_EQ(heard, (std::vector<std::string>{"MsgInfo_ShowMsgBox_FillContent",
                                               "MsgInfo_ShowJackpotAward_FillContent",
                                               "MsgInfo_ShowJackpotAward_FillContent"}))
        << "each new dialog was listening before its fill was sent";
}

TEST_F(UT_HelperSceneTest, SetActiveChangesOnlyWhatDiffersUnlessForced) {
    rt::GameObject& go = scene().CreateObject("Go");
    UT_Helper::SetActive(&go, false);
    EXPECT_FALSE(go.ActiveSelf());
    // The object is already inactive here, so this call takes the forced route with nothing to
    // change and must leave the state as it was.
    UT_Helper::SetActive(&go, false, true);
    EXPECT_FALSE(go.ActiveSelf());
    // A null object is accepted and ignored; the check is that the call returns.
    UT_Helper::SetActive(nullptr, true);
}

// Gives the delayed action a component to run on.
class Host : public rt::Behaviour {};

TEST_F(UT_HelperSceneTest, ADelayedActionRunsOnceAfterItsDelayAndDiesWithItsObject) {
    rt::GameObject& go = scene().CreateObject("Go");
    Host& host = go.AddComponent<Host>();
    int runs = 0;
    UT_Helper::DelayToInvokeDo(
        host, [&runs] { ++runs; }, 0.5);
    // With a delay of 0.5 s, 0.4 s is too early, and 0.2 s more makes 0.6 s, just past it. The
    // further second shows that the action does not repeat.
    RunSeconds(0.4);
    EXPECT_EQ(runs, 0);
    RunSeconds(0.2);
    EXPECT_EQ(runs, 1);
    RunSeconds(1);
    EXPECT_EQ(runs, 1);

    UT_Helper::DelayToInvokeDo(
        host, [&runs] { ++runs; }, 0.5);
    // The host is destroyed while its second action is pending, so the count stays at 1 although
    // the delay passes.
    scene().Destroy(go);
    RunSeconds(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(UT_HelperSceneTest, CustomHeadPicturesAreCachedByName) {
    // A name that has not been stored gives null, not a default picture.
    EXPECT_EQ(UT_Helper::GetCustomAvater("avater_1000.png"), nullptr);
    auto picture = std::make_shared<rt::Sprite>();
    UT_Helper::SetCustomAvater("avater_1000.png", picture);
    EXPECT_EQ(UT_Helper::GetCustomAvater("avater_1000.png"), picture);
}

}  // namespace
