// The head picture dialog and the uploads: the list, choosing a head, an upload counted once
// and only for a picture the game takes, refusals told to the player.
#include <gtest/gtest.h>

#include <fstream>

#include "BuildSettings.h"
#include "profile/ProfileFixture.h"
#include "record/RecordManager.h"
#include "runtime/core/DataFolder.h"
#include "runtime/core/Resources.h"
#include "runtime/sdl/Picture.h"
#include "runtime/ui/Toggle.h"
#include "runtime/ui/ToggleGroup.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"
#include "shell/profile/AvaterManager.h"
#include "shell/profile/HeadPanel.h"
#include "shell/profile/HeadToggleItem.h"
#include "tables/SysDefine.h"

namespace profiletest {
namespace {

using bingo::AvaterManager;
using bingo::HeadToggleItem;

// Copies made from a prefab carry "(Clone)" in their name, and Tap needs the path exactly as it is
// in the scene. The slash at the end lets a test append the name of a head.
constexpr const char* kGrid = "UIRootPopup/HeadPanel(Clone)/Content/List/Grid/";
constexpr const char* kUpload = "UIRootPopup/HeadPanel(Clone)/Content/List/Grid/UploadBtn";

class HeadPanelTest : public ProfileFixture {
  protected:
    bingo::CashAsset& Wallet() { return bingo::RecordManager::Instance().GetCashAsset(); }
    // The indexes of the heads in the list, and which one is on (-1: none).
    static std::vector<int32_t> Indexes(const bingo::HeadPanel& panel) {
        std::vector<int32_t> indexes;
        for (const HeadToggleItem* item : panel.Items()) indexes.push_back(item->HeadIndex());
        return indexes;
    }
    // The check inside the loop holds while on is still -1. If heads 3 and 5 were both on, the
    // second would find 3 there and fail the test, so every caller also checks that the choice is
    // exclusive.
    static int32_t OnIndex(const bingo::HeadPanel& panel) {
        int32_t on = -1;
        for (const HeadToggleItem* item : panel.Items()) {
            if (item->GetToggle()->IsOn()) {
                EXPECT_EQ(on, -1) << "one head on at most";
                on = item->HeadIndex();
            }
        }
        return on;
    }
    // Head change messages since the listener was added.
    void CountHeadMessages() {
        // The same message type can carry other changes of the wallet, so the key is compared
        // before the text is kept. Call this before opening the panel if messages sent while the
        // list fills should be seen.
        headListener = bingo::DelMessageDelivery([this](const bingo::KeyValuesUpdate& kv) {
            if (kv.Key() == bingo::SysDefine::MsgInfo_CashAsset_HeadIndexChange) {
                headMessages.push_back(kv.Text());
            }
        });
        bingo::MessageCenter::AddMsgListener(bingo::SysDefine::MsgType_CashAsset, headListener);
    }
    // Uploads a test picture through the panel, as the phone would store it: the phone's
    // answer comes at the next frame, the decoded picture at the one after.
    void Upload(const std::filesystem::path& picture) {
        // The tap comes first because it makes the request, and the request names the file under
        // which the phone has to store the picture.
        Tap(kUpload);
        PhoneStores(picture);
        Frame();
        Frame();
    }

    // The kept picture is the photo's middle square, at the head size, cut round.
    static void ExpectRoundHeadOf(const rt::Sprite& sprite, const std::filesystem::path& photo) {
        constexpr int kSide = AvaterManager::kHeadSide;
        EXPECT_EQ(sprite.nativeSize.x, kSide) << "at the head size";
        EXPECT_EQ(sprite.nativeSize.y, kSide);
        ASSERT_NE(sprite.texture, nullptr);
        const rt::Picture drawn = Drawn(*sprite.texture);
        const std::optional<rt::Picture> original = rt::ReadPicture(photo);
        ASSERT_TRUE(original) << photo;
        // A photo of 300 by 200 would give a square of 200 with left 50 and top 0, so equal strips
        // are cut from both sides.
        const int square = std::min(original->width, original->height);
        const int left = (original->width - square) / 2, top = (original->height - square) / 2;
        // These three points lie inside the circle and away from its edge, where the cut could
        // change their colour.
        for (const auto& [x, y] : {std::pair{64, 64}, std::pair{30, 70}, std::pair{100, 40}}) {
            const rt::Color seen = drawn.At(x, y);
            // Maps the middle of a head pixel to the photo. If the head were 128 wide and the
            // square 256, x = 64 would give 129 * 256 / 256 = 129, counted from the left edge of
            // the square. Multiplying before dividing keeps the whole-number result from losing
            // the fraction early.
            const rt::Color meant = original->At(left + (2 * x + 1) * square / (2 * kSide),
                                                 top + (2 * y + 1) * square / (2 * kSide));
            // A margin of 0.08 is about 20 of 255 steps, which leaves room for the blending of
            // neighbouring pixels when the photo is scaled.
            EXPECT_NEAR(seen.r, meant.r, 0.08f) << x << "," << y;
            EXPECT_NEAR(seen.g, meant.g, 0.08f) << x << "," << y;
            EXPECT_NEAR(seen.b, meant.b, 0.08f) << x << "," << y;
        }
        for (const auto& [x, y] : {std::pair{1, 1}, std::pair{kSide - 2, kSide - 2}}) {
            const rt::Color corner = drawn.At(x, y);
            EXPECT_LT(corner.r + corner.g + corner.b, 0.01f) << "clear outside the circle";
        }
    }

    bingo::DelMessageDelivery headListener;
    std::vector<std::string> headMessages;
};

TEST_F(HeadPanelTest, ANewPlayerSeesTheSixteenHeadsWithTheFirstOnAndChoosesOne) {
    // Listening starts before the panel opens, so a message sent while it fills would be caught.
    CountHeadMessages();
    bingo::HeadPanel& panel = OpenHeadPanel();
    std::vector<int32_t> builtIn(16);
    for (int i = 0; i < 16; ++i) builtIn[static_cast<size_t>(i)] = i;
    EXPECT_EQ(Indexes(panel), builtIn);
    EXPECT_EQ(OnIndex(panel), 0);
    EXPECT_TRUE(headMessages.empty()) << "filling the list changes nothing";

    // Each head is named after its index, so a script taps it by its path.
    Tap(std::string(kGrid) + "HeadToggleItem_5");
    EXPECT_EQ(Wallet().HeadIndex(), 5);
    EXPECT_EQ(headMessages, std::vector<std::string>{"5"});
    EXPECT_EQ(OnIndex(panel), 5);
    // Positions and indexes agree for the sixteen built-in heads, so Items()[5] is head 5. The
    // handler is called directly, with that head already chosen, to show that only a real change
    // is announced.
    panel.Items()[5]->OnValueChange();
    EXPECT_EQ(headMessages.size(), 1u) << "choosing the current head says nothing";

    panel.OnClosePanel();
    // Closing takes some time, and the panel counts as the top one until it is over.
    Run(0.7);
    EXPECT_EQ(bingo::UIManager::Instance().TopPanel(), nullptr);
    // This opens the panel anew. The old reference is not used again, and the new panel has to
    // take the chosen head from the wallet.
    EXPECT_EQ(OpenHeadPanel().Items().size(), 16u);
    EXPECT_EQ(OnIndex(*dynamic_cast<bingo::HeadPanel*>(bingo::UIManager::Instance().TopPanel())),
              5);
}

TEST_F(HeadPanelTest, TwoUploadsJoinTheListSwitchedOnAndAreNumberedFrom1000) {
    CountHeadMessages();
    std::vector<int32_t> announced;
    // Kept in a variable because RemoveMsgListener below is given the same delegate. It writes to
    // a local list, so it has to be removed before the test ends.
    const bingo::DelMessageDelivery avater(
        [&](const bingo::KeyValuesUpdate& kv) { announced.push_back(kv.Int()); });
    bingo::MessageCenter::AddMsgListener(bingo::SysDefine::MsgType_Avater, avater);
    bingo::HeadPanel& panel = OpenHeadPanel();

    Tap(kUpload);
    EXPECT_EQ(host->CallsOf("TakePhoto"), 1);
    // The number in the file name is 1000 plus the count of uploads so far, here 1000 + 0; the
    // second upload below asks for 1001.
    EXPECT_EQ(RequestedFile(), (rt::Data().path / "avater_1000.png").string());
    EXPECT_EQ(std::get<int32_t>(host->calls.back().args.at(0)), AvaterManager::kPickFromGallery);
    PhoneStores(TestPicture("photo.jpg"));
    Frame();
    EXPECT_TRUE(announced.empty()) << "the picture is decoded at the next frame";
    EXPECT_TRUE(AvaterManager::Instance()->UploadPending()) << "no new request meanwhile";
    Frame();
    // The message carries the number of the upload, 0, while the wallet stores the head index,
    // 1000. The two differ by 1000 and must not be mixed up.
    EXPECT_EQ(announced, std::vector<int32_t>{0});
    EXPECT_EQ(Wallet().CustomHeadNum(), 1);
    EXPECT_EQ(Wallet().HeadIndex(), 1000);
    EXPECT_EQ(OnIndex(panel), 1000);
    const auto sprite = bingo::UT_Helper::GetCustomAvater("avater_1000.png");
    ASSERT_NE(sprite, nullptr) << "the picture is cached";
    ExpectRoundHeadOf(*sprite, TestPicture("photo.jpg"));

    Upload(TestPicture("wide.png"));
    EXPECT_EQ(RequestedFile(), (rt::Data().path / "avater_1001.png").string());
    ExpectRoundHeadOf(*bingo::UT_Helper::GetCustomAvater("avater_1001.png"),
                      TestPicture("wide.png"));
    // Sixteen built-in heads and two uploads.
    EXPECT_EQ(panel.Items().size(), 18u);
    EXPECT_EQ(Wallet().CustomHeadNum(), 2);
    EXPECT_EQ(OnIndex(panel), 1001);
    EXPECT_EQ(headMessages, (std::vector<std::string>{"1000", "1001"}));
    Run(0.1);  // the list has scrolled to the new head
    Tap(std::string(kGrid) + "HeadToggleItem_1000");
    EXPECT_EQ(Wallet().HeadIndex(), 1000) << "an upload is tapped by its index too";
    Tap(std::string(kGrid) + "HeadToggleItem_1001");
    EXPECT_EQ(Wallet().HeadIndex(), 1001);
    bingo::MessageCenter::RemoveMsgListener(bingo::SysDefine::MsgType_Avater, avater);

    // A later opening lists them from the cache; after a restart, from their files, except a
    // file that has gone.
    panel.OnClosePanel();
    Run(0.7);
    EXPECT_EQ(Indexes(OpenHeadPanel()).back(), 1001);
    bingo::UIManager::Instance().PopPanel();
    Run(0.7);
    // Emptying the cache stands in for a restart: the panel then has only the files to go by.
    bingo::UT_Helper::SetCustomAvater("avater_1000.png", nullptr);
    bingo::UT_Helper::SetCustomAvater("avater_1001.png", nullptr);
    std::filesystem::remove(rt::Data().path / "avater_1000.png");
    bingo::HeadPanel& again = OpenHeadPanel();
    Run(0.1);
    std::vector<int32_t> expected(16);
    for (int i = 0; i < 16; ++i) expected[static_cast<size_t>(i)] = i;
    // Upload 1001 keeps its index although 1000 is gone. Closing the gap would give the player's
    // chosen head another number.
    expected.push_back(1001);
    EXPECT_EQ(Indexes(again), expected);
    EXPECT_EQ(OnIndex(again), 1001);
}

TEST_F(HeadPanelTest, OneUploadCountsOnceHoweverOftenThePhoneReportsIt) {
    OpenHeadPanel();
    Upload(TestPicture("photo.jpg"));
    ASSERT_EQ(Wallet().CustomHeadNum(), 1);
    // The phone can report one upload in two ways, by code and by result name. Both come again
    // here, after the first report has closed the request, so neither may count.
    HostSends("takephoto", 1);
    HostSends(AvaterManager::kHostTag, -1, "eResult_Success");
    Frame();
    Frame();
    EXPECT_EQ(Wallet().CustomHeadNum(), 1);
    EXPECT_TRUE(Logged("no upload waiting"));

    // The phone's report by name counts like the stored message, once.
    Tap(kUpload);
    // The file is put in place without any report, so the test can send both itself, this time
    // with the result name first. The count must go from 1 to 2, not to 3.
    std::filesystem::copy_file(TestPicture("wide.png"), RequestedFile());
    HostSends(AvaterManager::kHostTag, -1, "eResult_Success");
    HostSends("takephoto", 1);
    Frame();
    Frame();
    EXPECT_EQ(Wallet().CustomHeadNum(), 2);
}

TEST_F(HeadPanelTest, APictureTheGameCannotUseIsRefusedWithAMessageAndNotCounted) {
    const std::filesystem::path huge = dataDir / "huge.png";
    std::filesystem::copy_file(TestPicture("wide.png"), huge);
    // Made longer than the limit by one byte. The start is still that of a good picture, so the
    // size of the file is what gets it refused.
    std::filesystem::resize_file(huge, rt::OutsidePicture::kMaxBytes + 1);
    const std::filesystem::path cut = dataDir / "cut.jpg";
    std::filesystem::copy_file(TestPicture("photo.jpg"), cut);
    // Keeping the first third leaves the beginning readable while the picture data stops early,
    // which must be told apart from a file that is no picture at all.
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 3);
    struct Case {
        std::filesystem::path picture;
        const char* message;
    };
    const Case cases[] = {
        {TestPicture("not_a_picture.png"), "not a picture"},
        {TestPicture("absurd_size.png"), "too large to use"},
        {huge, "too big"},
        {cut, "incomplete"},
        {TestPicture("background_5000.png"), "incomplete"},
    };
    bingo::HeadPanel& panel = OpenHeadPanel();
    for (const Case& c : cases) {
        // Each case must show exactly one message, so those of the case before are dropped.
        shownMessages.clear();
        Upload(c.picture);
        ASSERT_EQ(shownMessages.size(), 1u) << c.picture;
        EXPECT_NE(shownMessages[0].find(c.message), std::string::npos) << shownMessages[0];
        // A refusal changes neither the count nor the list nor the chosen head. Because the count
        // stays at 0, each case asks for avater_1000.png again.
        EXPECT_EQ(Wallet().CustomHeadNum(), 0) << c.picture;
        EXPECT_EQ(panel.Items().size(), 16u) << c.picture;
        EXPECT_EQ(Wallet().HeadIndex(), 0);
    }
    // The phone says it stored a picture that is not there.
    shownMessages.clear();
    Tap(kUpload);
    // Earlier cases used this same file name, so whatever may be left of them is removed before
    // the phone claims success.
    std::filesystem::remove(RequestedFile());
    HostSends("takephoto", 1);
    Frame();
    Frame();
    EXPECT_EQ(shownMessages, std::vector<std::string>{"Nothing selected"});

    // After all that, a good picture is upload 0, under the same file name as before.
    Upload(TestPicture("photo.jpg"));
    EXPECT_EQ(Wallet().CustomHeadNum(), 1);
    EXPECT_EQ(RequestedFile(), (rt::Data().path / "avater_1000.png").string());
}

TEST_F(HeadPanelTest, AnOpenRequestTakesNoSecondAndThePhonesResultNamesAreHeard) {
    OpenHeadPanel();
    Tap(kUpload);
    Tap(kUpload);
    EXPECT_EQ(host->CallsOf("TakePhoto"), 1) << "the phone is still asked the first time";
    // Code 0 closes the request without a word to the player. The result name "eResult_Failed"
    // further down closes it too, but shows a message.
    HostSends("takephoto", 0);  // nothing chosen
    Frame();
    EXPECT_TRUE(shownMessages.empty());
    EXPECT_EQ(bingo::RecordManager::Instance().GetCashAsset().CustomHeadNum(), 0);

    Tap(kUpload);
    // A second call to the phone proves that the answer of 0 had closed the first request.
    EXPECT_EQ(host->CallsOf("TakePhoto"), 2);
    HostSends(AvaterManager::kHostTag, -1, "eResult_Failed");
    Frame();
    EXPECT_EQ(shownMessages, std::vector<std::string>{"Nothing selected"});
    // None of these names may show a message or count an upload. The success sent last finds no
    // open request, so the one message from the failure remains the only one.
    HostSends(AvaterManager::kHostTag, -1, "eResult_Cancel");
    HostSends(AvaterManager::kHostTag, -1, "eResult_Camera");
    HostSends(AvaterManager::kHostTag, -1, "something else");
    HostSends("takephoto", 1);  // the request was closed by the failure
    Frame();
    EXPECT_EQ(shownMessages.size(), 1u);
    EXPECT_EQ(bingo::RecordManager::Instance().GetCashAsset().CustomHeadNum(), 0);
}

TEST_F(HeadPanelTest, AnUploadThePhoneDidNotTakeLeavesNoRequestOpen) {
    OpenHeadPanel();
    // With no classes listed the host turns the call down and does not record it, which is why the
    // count below is 0.
    host->classes.clear();  // the host refuses the call
    Tap(kUpload);
    EXPECT_EQ(host->CallsOf("TakePhoto"), 0);
    // A request left open here would never get an answer, and every later tap would be ignored as
    // a second one.
    EXPECT_FALSE(AvaterManager::Instance()->UploadPending());
    host->classes = {settings::kAndroidHostClass};
    Tap(kUpload);
    EXPECT_EQ(host->CallsOf("TakePhoto"), 1) << "the next tap asks again";
}

}  // namespace
}  // namespace profiletest
