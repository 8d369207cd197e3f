// The lobby's top bar: a count-up changed midway, 64-bit amounts that fit their wells, head
// pictures, the level, and the lobby's settings button beside the bet screen's back button.
#include <cstdint>
#include <limits>

#include "common/MessageCenter.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyPanel.h"
#include "record/RecordManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Resources.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/Text.h"
#include "shell/TopBar.h"
#include "shell/UT_Helper.h"
#include "tables/SysDefine.h"

namespace {

using bingo::RecordManager;
using bingo::TopBar;
using lobbytest::LobbyTest;

// The tests change the wallet or the record and read the result off the lobby's bar. Amounts count
// up over time, so those tests wait before they compare; heads and the level text are compared
// straight after the change.
class TopBarTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        LaunchToLobby();
        bar = Lobby()->GetTopBar();
        // A fatal failure in SetUp keeps the test body from running, so the tests use bar without
        // checking it.
        ASSERT_NE(bar, nullptr);
    }
    bingo::CashAsset& Wallet() { return RecordManager::Instance().GetCashAsset(); }
    // Compares the text as shown now with the width of its own box. An exact fit passes, and
    // height is not looked at.
    static bool Fits(rt::Text& text) {
        return text.MeasureWidth(text.GetText()) <= text.Transform().Size().x;
    }

    TopBar* bar = nullptr;
};

TEST_F(TopBarTest, AChangeDuringACountUpCountsOnFromWhatIsShown) {
    Wallet().SetChips(900);
    runner->Wait(0.3);
    const uint64_t midway = bar->Chips();
    EXPECT_GT(midway, 50u);
    Wallet().SetChips(100);
    runner->Wait(0.1);
    EXPECT_LT(bar->Chips(), midway) << "counting down from where it was";
    // With the 0.1 s above this makes 1.25 s since the second change, the wait the other tests
    // give a whole count.
    runner->Wait(1.15);
    EXPECT_EQ(bar->uiTextChips->GetText(), "100");
}

TEST_F(TopBarTest, AmountsOfSixtyFourBitsShowShortenedToFitTheirWell) {
    struct Case {
        uint64_t amount;
        const char* shown;
    };
    // 2147483648 is one more than a signed 32-bit integer holds, and 9223372036854775813 is 2^63 +
    // 5, beyond the signed 64-bit range.
    const Case cases[] = {
        {125300, "125,300"},
        {2147483648ull, "2.1B"},
        {9223372036854775813ull, "9.2Qi"},
        {std::numeric_limits<uint64_t>::max(), "18.4Qi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        Wallet().SetKeys(c.amount);
        runner->Wait(1.25);
        // The exact amount is compared because the short text hides lost digits: a double would
        // turn 2^63 + 5 into 2^63, and both read 9.2Qi.
        EXPECT_EQ(bar->Keys(), c.amount);
        EXPECT_EQ(bar->uiTextKeys->GetText(), c.shown);
        EXPECT_TRUE(Fits(*bar->uiTextKeys));
    }
    // A message that carries no amount changes nothing.
    bingo::MessageCenter::SendMessage(
        bingo::SysDefine::MsgType_CashAsset,
        bingo::KeyValuesUpdate(bingo::SysDefine::MsgInfo_CashAsset_KeysChange, "lots"));
    runner->Wait(1.25);
    EXPECT_EQ(bar->Keys(), std::numeric_limits<uint64_t>::max());
}

TEST_F(TopBarTest, AHeadPictureShowsAtMostSixtyPixelsAndACachedCustomOneAtOnce) {
    rt::Image& head = *bar->uiImageHead;
    Wallet().SetHeadIndex(5);
    EXPECT_EQ(head.GetSprite()->path, "Dynamic/Head/tx_5");
    EXPECT_LE(head.Transform().Size().x, TopBar::kHeadMaxSide);
    EXPECT_LE(head.Transform().Size().y, TopBar::kHeadMaxSide);

    // An ordinary head sprite plays the uploaded picture. It is stored under the name for index
    // 1000 before that index is set, so the bar finds it with no frame in between.
    auto uploaded = runner->GetEngine().GetResources().LoadSprite("Dynamic/Head/tx_9");
    bingo::UT_Helper::SetCustomAvater(bingo::UT_Helper::GetCustomHeadImgName(1000), uploaded);
    Wallet().SetHeadIndex(1000);
    EXPECT_EQ(head.GetSprite(), uploaded);
    // One not read in yet leaves the picture as it was.
    Wallet().SetHeadIndex(1001);
    EXPECT_EQ(head.GetSprite(), uploaded);
}

TEST_F(TopBarTest, TheLevelAndItsProgressAreShown) {
    EXPECT_EQ(bar->uiTextLevel->GetText(), "Lv.1");
    RecordManager::Instance().SetLevel(7);
    RecordManager::Instance().SetUpgradeProcess(1);
    // The message carries an empty string, so the bar has to take the level from the record, which
    // is why the record is set first.
    bingo::MessageCenter::SendMessage(
        bingo::SysDefine::MsgType_CashAsset,
        bingo::KeyValuesUpdate(bingo::SysDefine::MsgInfo_CashAsset_UpgradeChange, std::string()));
    EXPECT_EQ(bar->uiTextLevel->GetText(), "Lv.7");
    bingo::MessageCenter::SendMessage(
        bingo::SysDefine::MsgType_CashAsset,
        bingo::KeyValuesUpdate(bingo::SysDefine::MsgInfo_CashAsset_ExpChange, std::string()));
    runner->Wait(1.25);
    // At level 7 the bar is measured against what level 8 needs. If that were 4, progress 1 would
    // give 0.25; the cast keeps the division from being a whole-number one.
    const float need = static_cast<float>(bingo::UT_Helper::GetUpgradeNeedProcess(8));
    EXPECT_FLOAT_EQ(bar->uiSliderExp->Value(), 1 / need);
}

TEST_F(TopBarTest, TheLobbyShowsSettingsAndTheBetScreenABackButtonThatLeavesIt) {
    EXPECT_TRUE(bar->uiSettingBtn.Get()->ActiveSelf());
    EXPECT_FALSE(bar->uiBackBtn.Get()->ActiveSelf());
    TapPath("Stage_1");
    runner->Step();
    // The bet screen has a top bar of its own, so the buttons are looked up by path and not
    // through bar, which is the lobby's.
    ASSERT_TRUE(CanTap("BetPanel(Clone)/TopBarHolder/TopBar(Clone)/Content/Back"));
    EXPECT_FALSE(CanTap("BetPanel(Clone)/TopBarHolder/TopBar(Clone)/Content/Setting"));
    // Drops the sounds made so far, so that the tap on the stage is not counted with the one on
    // Back.
    TakeEffects();
    TapPath("BetPanel(Clone)/TopBarHolder/TopBar(Clone)/Content/Back");
    EXPECT_EQ(TakeEffects(), std::vector<std::string>{"click"});
    EXPECT_EQ(Panels(), std::vector<std::string>{"Lobby"});
}

}  // namespace
