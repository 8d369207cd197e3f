// Pictures from outside the game: the header checks before decoding, and the decoding with
// SDL_image down to a small square. The pictures are made here with SDL in every format and
// size a case needs; the refused ones are patched copies.
#include "runtime/sdl/OutsidePictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "runtime/core/OutsidePicture.h"
#include "runtime/sdl/OutsidePictureFuzzTarget.h"
#include "support/FuzzCorpus.h"

namespace {

using rt::OutsidePicture;
using Refusal = OutsidePicture::Refusal;
using Cut = OutsidePicture::Cut;

// A picture of width x height: a blue middle square with red bands on both sides (or above
// and below), so a cut to the middle square shows only blue.
std::string MakePicture(int width, int height, bool jpeg) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 230, 20, 20, 255));
    const int square = std::min(width, height);
    SDL_Rect middle{(width - square) / 2, (height - square) / 2, square, square};
    SDL_FillRect(surface, &middle, SDL_MapRGBA(surface->format, 20, 40, 230, 255));
    // The file is named after the process: the tests of this file run side by side.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("outside_picture_" + std::to_string(getpid()) + (jpeg ? ".jpg" : ".png"));
    if (jpeg) {
        IMG_SaveJPG(surface, file.string().c_str(), 95);
    } else {
        IMG_SavePNG(surface, file.string().c_str());
    }
    SDL_FreeSurface(surface);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::filesystem::remove(file);
    return bytes.str();
}

void PutBigEndian(std::string& bytes, size_t at, uint32_t value, int width) {
    for (int i = width - 1; i >= 0; --i, value >>= 8)
        bytes[at + static_cast<size_t>(i)] = static_cast<char>(value & 0xff);
}

// The PNG with another size written in its header (width at 16, height at 20).
std::string PngClaiming(uint32_t width, uint32_t height) {
    std::string png = MakePicture(8, 8, false);
    PutBigEndian(png, 16, width, 4);
    PutBigEndian(png, 20, height, 4);
    return png;
}

// The JPEG with another size written in its frame header.
std::string JpegClaiming(uint32_t width, uint32_t height) {
    std::string jpeg = MakePicture(8, 8, true);
    for (size_t at = 2; at + 9 < jpeg.size(); ++at) {
        if (static_cast<uint8_t>(jpeg[at]) == 0xFF && static_cast<uint8_t>(jpeg[at + 1]) == 0xC0) {
            PutBigEndian(jpeg, at + 5, height, 2);
            PutBigEndian(jpeg, at + 7, width, 2);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no baseline frame header in SDL's JPEG";
    return jpeg;
}

TEST(OutsidePicture, TheHeaderGivesFormatAndSizeOrTheReasonToRefuse) {
    const OutsidePicture::Reading png = OutsidePicture::CheckHeader(MakePicture(300, 200, false));
    ASSERT_TRUE(png.header) << png.reason;
    EXPECT_EQ(png.header->format, OutsidePicture::Format::Png);
    EXPECT_EQ(png.header->width, 300);
    EXPECT_EQ(png.header->height, 200);
    const OutsidePicture::Reading jpeg = OutsidePicture::CheckHeader(MakePicture(120, 90, true));
    ASSERT_TRUE(jpeg.header) << jpeg.reason;
    EXPECT_EQ(jpeg.header->format, OutsidePicture::Format::Jpeg);
    EXPECT_EQ(jpeg.header->width, 120);
    EXPECT_EQ(jpeg.header->height, 90);

    const std::string png8 = MakePicture(8, 8, false);
    const std::string jpeg8 = MakePicture(8, 8, true);
    struct Case {
        const char* what;
        std::string bytes;
        Refusal refusal;
    };
    const Case cases[] = {
        {"empty", "", Refusal::NotAPicture},
        {"text", "hello, this is not a picture\n", Refusal::NotAPicture},
        {"a GIF", "GIF89a\x01\x00\x01\x00", Refusal::NotAPicture},
        {"a PNG cut in its header", png8.substr(0, 20), Refusal::Damaged},
        {"a PNG whose first chunk is not its header", png8.substr(0, 12) + "IDAT" + png8.substr(16),
         Refusal::Damaged},
        {"a JPEG of its start marker only", "\xff\xd8", Refusal::Damaged},
        {"a JPEG cut before its frame", jpeg8.substr(0, 30), Refusal::Damaged},
        {"a JPEG segment longer than the file", std::string("\xff\xd8\xff\xe0\x7f\xff", 6),
         Refusal::Damaged},
        {"a JPEG that scans before any frame", std::string("\xff\xd8\xff\xda\x00\x02", 6),
         Refusal::Damaged},
        {"no width", PngClaiming(0, 100), Refusal::BadDimensions},
        {"a side too long", PngClaiming(8193, 10), Refusal::BadDimensions},
        {"too many pixels", PngClaiming(6000, 6000), Refusal::BadDimensions},
        {"a 32-bit width", PngClaiming(0xffffffff, 0xffffffff), Refusal::BadDimensions},
        {"a huge JPEG", JpegClaiming(60000, 60000), Refusal::BadDimensions},
        {"a JPEG of height 0", JpegClaiming(100, 0), Refusal::BadDimensions},
        {"more bytes than a picture may have", png8 + std::string(OutsidePicture::kMaxBytes, 'x'),
         Refusal::TooManyBytes},
    };
    for (const Case& c : cases) {
        const OutsidePicture::Reading reading = OutsidePicture::CheckHeader(c.bytes);
        EXPECT_FALSE(reading.header) << c.what;
        EXPECT_EQ(reading.refusal, c.refusal) << c.what;
        EXPECT_FALSE(reading.reason.empty()) << c.what;
    }
    const OutsidePicture::Reading largest = OutsidePicture::CheckHeader(PngClaiming(8192, 3900));
    EXPECT_TRUE(largest.header) << "8192 a side and 32 million pixels are still taken";
}

TEST(OutsidePicture, APhotoIsCutToItsMiddleSquareAndScaledDownToTheHeadSize) {
    for (const bool jpeg : {false, true}) {
        std::string whyNot;
        const auto wide =
            rt::DecodeOutsidePicture(MakePicture(400, 300, jpeg), 128, Cut::Square, &whyNot);
        ASSERT_TRUE(wide) << whyNot;
        EXPECT_EQ(wide->width, 128);
        EXPECT_EQ(wide->height, 128);
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{127, 64}, std::pair{64, 127}}) {
            const rt::Color c = wide->At(x, y);
            EXPECT_GT(c.b, c.r + 0.4f) << "only the blue middle is left, at " << x << "," << y;
        }
        const auto round =
            rt::DecodeOutsidePicture(MakePicture(400, 300, jpeg), 128, Cut::Circle, &whyNot);
        ASSERT_TRUE(round) << whyNot;
        EXPECT_EQ(round->At(0, 0).a, 0) << "clear outside the circle";
        EXPECT_EQ(round->At(64, 64).a, 1);
        EXPECT_EQ(round->At(64, 1).a, 1) << "the circle touches the edges";
        const auto tall =
            rt::DecodeOutsidePicture(MakePicture(30, 90, jpeg), 128, Cut::Square, &whyNot);
        ASSERT_TRUE(tall) << whyNot;
        EXPECT_EQ(tall->width, 30) << "a small picture is not blown up";
        EXPECT_EQ(tall->height, 30);
        EXPECT_GT(tall->At(15, 15).b, tall->At(15, 15).r + 0.4f);
    }
}

TEST(OutsidePicture, PicturesThatCannotBeDecodedAreRefusedWithTheReason) {
    std::string png = MakePicture(64, 64, false);
    std::string whyNot;
    EXPECT_FALSE(rt::DecodeOutsidePicture("not a picture", 128, Cut::Square, &whyNot));
    EXPECT_NE(whyNot.find("not a PNG or JPEG"), std::string::npos) << whyNot;

    // A header that passes but data that does not: the decoder says so, and nothing crashes.
    for (size_t cut : {png.size() / 2, png.size() - 20}) {
        whyNot.clear();
        EXPECT_FALSE(rt::DecodeOutsidePicture(png.substr(0, cut), 128, Cut::Square, &whyNot));
        EXPECT_FALSE(whyNot.empty());
    }
    std::string scrambled = MakePicture(64, 64, true);
    for (size_t i = scrambled.size() / 3; i < scrambled.size() - 2; i += 7) scrambled[i] = '\x5a';
    rt::DecodeOutsidePicture(scrambled, 128, Cut::Circle, &whyNot);  // decoded or refused, but safe
}

TEST(OutsidePicture, TheDownscaleAveragesWhatEachPixelCoversByOpacity) {
    rt::Picture picture;
    picture.width = 4;
    picture.height = 2;
    // Columns: white, clear, dark, dark. The middle square is columns 1 and 2: half clear.
    picture.rgba = {255, 255, 255, 255, 0, 0, 0, 0, 10, 10, 10, 255, 10, 10, 10, 255,
                    255, 255, 255, 255, 0, 0, 0, 0, 10, 10, 10, 255, 10, 10, 10, 255};
    const rt::Picture square = rt::SquareDownscale(picture, 1);
    ASSERT_EQ(square.width, 1);
    ASSERT_EQ(square.height, 1);
    const rt::Color c = square.At(0, 0);
    EXPECT_NEAR(c.a, 0.5f, 0.01f);
    EXPECT_NEAR(c.r, 10 / 255.0f, 0.01f) << "clear pixels lend no colour, the white is cut off";
}

}  // namespace

namespace {

TEST(OutsidePictureFuzzCorpus, EveryKeptInputRunsCleanly) {
    EXPECT_GT(testsupport::ReplayCorpus("outside_picture", rt::OutsidePictureFuzzTarget::Run), 0u);
}

}  // namespace
