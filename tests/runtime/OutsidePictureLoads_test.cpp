// Pictures from outside loaded without holding up the frames: checked at once, decoded on a
// worker where the backend decodes in the background (the frames go on meanwhile), else at the
// next frame, and always handed over at the start of a frame.
#include "runtime/core/OutsidePictureLoads.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "runtime/core/Resources.h"
#include "support/NullBackend.h"

namespace {

using rt::OutsidePicture;
using rt::OutsidePictureLoads;

std::filesystem::path TestPicture(const std::string& name) {
    return std::filesystem::path(BINGO_TEST_DATA_DIR) / "pictures" / name;
}

class Square : public rt::Texture {
  public:
    explicit Square(int side) : side_(side) {}
    int Width() const override { return side_; }
    int Height() const override { return side_; }

  private:
    int side_;
};

// Decodes every picture to a square of the side asked for; in the background, each decode
// waits until the test lets it go, and says when it is done.
class Decoder : public testsupport::NullBackend {
  public:
    explicit Decoder(bool background) : background_(background) {}

    std::optional<OutsidePicture::Square> DecodeOutside(std::string_view, int side,
                                                        OutsidePicture::Cut,
                                                        std::string*) const override {
        if (background_) release.get_future().wait();
        decoded.set_value();
        return OutsidePicture::Square{side, std::vector<uint8_t>(size_t(side) * side * 4)};
    }
    std::shared_ptr<rt::Texture> MakeOutsideTexture(const OutsidePicture::Square& square,
                                                    std::string*) override {
        return std::make_shared<Square>(square.side);
    }
    bool DecodesInTheBackground() const override { return background_; }

    mutable std::promise<void> release, decoded;

  private:
    bool background_;
};

TEST(OutsidePictureLoads, WithoutABackgroundTheDecodeWaitsForTheNextFrame) {
    Decoder decoder(false);
    OutsidePictureLoads loads(&decoder.Loader());
    std::vector<OutsidePictureLoads::Result> results;
    const auto keep = [&](const OutsidePictureLoads::Result& r) { results.push_back(r); };
    loads.Load(TestPicture("wide.png"), 64, OutsidePicture::Cut::Circle, keep);
    loads.Load(TestPicture("no_such_picture.png"), 64, OutsidePicture::Cut::Circle, keep);
    loads.Load(TestPicture("not_a_picture.png"), 64, OutsidePicture::Cut::Circle, keep);
    EXPECT_TRUE(results.empty()) << "never inside the call";
    EXPECT_EQ(loads.Pending(), 3u);
    loads.Deliver();
    ASSERT_EQ(results.size(), 3u);
    ASSERT_NE(results[0].sprite, nullptr);
    EXPECT_EQ(results[0].sprite->nativeSize.x, 64);
    EXPECT_EQ(results[1].refusal, OutsidePicture::Refusal::Missing);
    EXPECT_EQ(results[2].refusal, OutsidePicture::Refusal::NotAPicture);
    EXPECT_NE(results[2].whyNot.find("not_a_picture.png"), std::string::npos);
    EXPECT_EQ(loads.Pending(), 0u);
}

TEST(OutsidePictureLoads, InTheBackgroundTheFramesGoOnUntilThePictureIsDecoded) {
    Decoder decoder(true);
    OutsidePictureLoads loads(&decoder.Loader());
    int delivered = 0;
    loads.Load(TestPicture("wide.png"), 32, OutsidePicture::Cut::Square,
               [&](const OutsidePictureLoads::Result& r) {
                   EXPECT_NE(r.sprite, nullptr);
                   ++delivered;
               });
    for (int frame = 0; frame < 10; ++frame) loads.Deliver();
    EXPECT_EQ(delivered, 0) << "the frames go on while the worker decodes";
    decoder.release.set_value();
    decoder.decoded.get_future().wait();
    // The worker hands its result over just after it has decoded: the frames take it then.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (delivered == 0 && std::chrono::steady_clock::now() < giveUp) {
        loads.Deliver();
        std::this_thread::yield();
    }
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(loads.Pending(), 0u);
}

TEST(OutsidePictureLoads, ADecodeUnderWayIsWaitedForAtTheEndAndNotDelivered) {
    Decoder decoder(true);
    int delivered = 0;
    {
        OutsidePictureLoads loads(&decoder.Loader());
        loads.Load(TestPicture("wide.png"), 32, OutsidePicture::Cut::Square,
                   [&](const OutsidePictureLoads::Result&) { ++delivered; });
        decoder.release.set_value();
    }
    EXPECT_EQ(delivered, 0);
    EXPECT_EQ(decoder.decoded.get_future().wait_for(std::chrono::seconds(0)),
              std::future_status::ready)
        << "the worker had finished";
}

}  // namespace
