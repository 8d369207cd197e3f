/*
 * Checks the helpers that screens share for swapping pictures, greying them, and animating texts
 * and award icons. Time moves in frames of 1/60 second, so each animation is read at chosen
 * moments on its way as well as after its end. Objects that remove themselves are followed through
 * handles, because their pointers are no use once they are gone. The award flights are routines
 * and need a component to start on, which is what the host is for.
 */
#include <algorithm>
#include <string>

#include "runtime/core/Resources.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RawImage.h"
#include "runtime/ui/Text.h"
#include "shell/CommonTemplates.h"
#include "shell/ShellFixture.h"
#include "shell/UT_Helper.h"
#include "tables/ObjectType.h"

namespace {

using bingo::ObjectType;
using bingo::UT_Helper;

// Gives routines a component to run on.
class Host : public rt::Behaviour {};

class ScreenHelpersTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        bingo::RegisterCommonTemplates(templates());
        board = &scene().CreateObject("Board", normal);
        host = &scene().CreateObject("Host").AddComponent<Host>();
    }
    rt::GameObject* board = nullptr;
    Host* host = nullptr;
};

TEST_F(ScreenHelpersTest, PicturesComeFromTheCacheAtTheirOwnSize) {
    auto& image = scene().CreateObject("Icon").AddComponent<rt::Image>();
    UT_Helper::ChangeSpriteOfImage(&image, "Dynamic/Object/coin", true);
    ASSERT_NE(image.GetSprite(), nullptr);
    EXPECT_EQ(image.GetSprite()->path, "Dynamic/Object/coin");
    // The fixture's pictures measure 64 x 48 unless a size is asked for, so this shows that the
    // image took over its picture's size.
    EXPECT_EQ(image.Transform().Size(), (rt::Vec2{64, 48}));

    const auto shown = image.GetSprite();
    UT_Helper::ChangeSpriteOfImage(&image, "", true);
    UT_Helper::ChangeSpriteOfImage(&image, "Dynamic/Object/nothing", true);
    UT_Helper::ChangeSpriteOfImage(nullptr, "Dynamic/Object/coin", true);
    EXPECT_EQ(image.GetSprite(), shown) << "a missing picture changes nothing";

    auto& raw = scene().CreateObject("Raw").AddComponent<rt::RawImage>();
    UT_Helper::ChangeSpriteOfRawImage(&raw, "Dynamic/Object/coin", true);
    EXPECT_NE(raw.GetTexture(), nullptr);
    EXPECT_EQ(raw.Transform().Size(), (rt::Vec2{64, 48}));
}

TEST_F(ScreenHelpersTest, TheGreyLookSwitchesBothWays) {
    auto& image = scene().CreateObject("Icon").AddComponent<rt::Image>();
    UT_Helper::SetGrayShaderToDefault(&image);
    EXPECT_FALSE(image.IsGrey());
    UT_Helper::SetGrayShader(&image);
    // Greying twice and restoring once must end in the normal look: the state is a switch, not a
    // count.
    UT_Helper::SetGrayShader(&image);
    EXPECT_TRUE(image.IsGrey());
    UT_Helper::SetGrayShaderToDefault(&image);
    EXPECT_FALSE(image.IsGrey());
    UT_Helper::SetGrayShader(nullptr);
}

TEST_F(ScreenHelpersTest, ARisingTextShowsItsContentRisesFadesAndRemovesItself) {
    rt::GameObject* rise = UT_Helper::AddRiseText(board, "+500");
    ASSERT_NE(rise, nullptr);
    EXPECT_EQ(rise->Parent(), board);
    EXPECT_EQ(rise->Transform().LocalPosition(), (rt::Vec3{0, 0, 0}));
    EXPECT_EQ(rise->Transform().LocalScale(), (rt::Vec3{1, 1, 1}));
    EXPECT_EQ(rise->GetComponent<rt::Text>()->GetText(), "+500");
    const rt::ObjectHandle handle = rise->Handle();

    // After 0.8 seconds the text is high up and partly faded but still there; by 1.2 seconds it
    // must have removed itself.
    RunSeconds(0.8);
    ASSERT_TRUE(handle.IsAlive());
    EXPECT_GT(rise->Transform().LocalPosition().y, 40);
    EXPECT_LT(rise->GetComponent<rt::CanvasGroup>()->Alpha(), 1);
    RunSeconds(0.4);
    EXPECT_FALSE(handle.IsAlive());
}

TEST_F(ScreenHelpersTest, ARisingKeyCarriesItsNumberInAChild) {
    rt::GameObject* rise = UT_Helper::AddRiseKeyWithNum(board, "x3");
    ASSERT_NE(rise, nullptr);
    EXPECT_EQ(rise->Find("Num")->GetComponent<rt::Text>()->GetText(), "x3");
    // Without a parent there is nowhere to show the text, so the caller gets null and has to allow
    // for it.
    EXPECT_EQ(UT_Helper::AddRiseText(nullptr, "lost"), nullptr);
}

TEST_F(ScreenHelpersTest, AnAwardFlightWaitsFliesShrinksAndLands) {
    // The last argument is the delay: the board is still empty at 0.1 seconds, and the icon is
    // there at 0.25.
    host->StartRoutine(UT_Helper::StartFly(*board, ObjectType::Coin, {300, 200, 0}, 0.2));
    RunSeconds(0.1);
    EXPECT_EQ(board->ChildCount(), 0u) << "nothing flies before the delay";
    RunSeconds(0.15);
    rt::GameObject* icon = board->Find("FlyAwardIcon_Coin");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetComponent<rt::Image>()->GetSprite()->path, "Dynamic/Object/coin");
    const rt::ObjectHandle handle = icon->Handle();
    const float startX = icon->Transform().Position().x;

    scene().Destroy(host->GetGameObject());  // the caller may go; the icon still lands
    // About 0.45 seconds into the flight the scale lies strictly between 0.2 and 0.8, which
    // catches the icon while it is shrinking.
    RunSeconds(0.4);
    ASSERT_TRUE(handle.IsAlive());
    EXPECT_GT(icon->Transform().Position().x, startX);
    EXPECT_LT(icon->Transform().LocalScale().x, 0.8f);
    EXPECT_GT(icon->Transform().LocalScale().x, 0.2f);
    RunSeconds(0.5);
    EXPECT_FALSE(handle.IsAlive());
}

TEST_F(ScreenHelpersTest, ALocalFlightJumpsToItsTarget) {
    // Start and target have the same height, so whatever y the icon gains comes from the hop.
    host->StartRoutine(UT_Helper::StartLocalFly(*board, ObjectType::Chips, {200, 0, 0}, 0));
    RunSeconds(0.05);
    rt::GameObject* icon = board->Find("FlyAwardIcon_Chips");
    ASSERT_NE(icon, nullptr);
    const rt::ObjectHandle handle = icon->Handle();
    float highest = 0;
    // The handle is checked after each frame and before the icon is read again, because the icon
    // may have landed and been destroyed in that frame.
    for (int i = 0; i < 40 && handle.IsAlive(); ++i) {
        highest = std::max(highest, icon->Transform().LocalPosition().y);
        Frame();
    }
    // The limit is well under 90, since sampling once a frame can miss the very top.
    EXPECT_GT(highest, 60) << "one hop of height 90";
    RunSeconds(0.3);
    EXPECT_FALSE(handle.IsAlive());
}

TEST_F(ScreenHelpersTest, TheClickBounceSquashesStretchesSettlesAndCallsBack) {
    auto& text = scene().CreateObject("Label", normal).AddComponent<rt::Text>();
    int done = 0;
    UT_Helper::Sequence_Click(&text, [&done] { ++done; });
    float lowest = 1, tallest = 1;
    // Thirty frames are half a second, enough for the whole bounce. The extremes may fall between
    // two frames, hence the tolerance of 0.05 below.
    for (int i = 0; i < 30; ++i) {
        Frame();
        lowest = std::min(lowest, text.Transform().LocalScale().x);
        tallest = std::max(tallest, text.Transform().LocalScale().y);
    }
    EXPECT_NEAR(lowest, 0.6f, 0.05f);
    EXPECT_NEAR(tallest, 1.4f, 0.05f);
    // Exactly once: a callback repeated for each step of the sequence would count higher.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(text.Transform().LocalScale(), (rt::Vec3{1, 1, 1}));
    EXPECT_FLOAT_EQ(text.GetColor().a, 1);
}

TEST_F(ScreenHelpersTest, TheNumberSwellEndsWhereItStarted) {
    auto& text = scene().CreateObject("Number", normal).AddComponent<rt::Text>();
    int done = 0;
    rt::Sequence swell = UT_Helper::Sequence_NumberChange(&text, [&done] { ++done; });
    EXPECT_NEAR(swell.Duration(), 0.15f, 1e-4f);
    // Twice the sequence's length, so both the callback and the return to full size are due by
    // now.
    RunSeconds(0.3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(text.Transform().LocalScale(), (rt::Vec3{1, 1, 1}));
    // Without a text the helper returns an inactive sequence, which the caller can still query.
    EXPECT_FALSE(UT_Helper::Sequence_NumberChange(nullptr).IsActive());
}

}  // namespace
