// Pictures from outside the game: the checks of their structure before decoding, and the
// decoding with libpng and libjpeg down to a small square. The pictures are made here in every
// form and size a case needs (PictureFiles.h); the refused ones are patched copies.
#include "runtime/sdl/OutsidePictureDecoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "runtime/core/OutsidePicture.h"
#include "runtime/sdl/JpegSquareDecoder.h"
#include "runtime/sdl/OutsidePictureFuzzTarget.h"
#include "runtime/sdl/PngSquareDecoder.h"
#include "sdl/HeapPeak.h"
#include "sdl/PictureFiles.h"
#include "support/FuzzCorpus.h"

namespace {

using rt::OutsidePicture;
using Refusal = OutsidePicture::Refusal;
using Cut = OutsidePicture::Cut;
using namespace picturetest;

// The size is captured by value, since the returned function is used after this call has ended.
Pixels Blue(int width, int height) {
    return [=](int x, int y) { return BlueMiddle(x, y, width, height); };
}

std::string Png(int width, int height, PngOptions options = {}) {
    return MakePng(width, height, Blue(width, height), options);
}

std::string Jpeg(int width, int height, JpegOptions options = {}) {
    return MakeJpeg(width, height, Blue(width, height), options);
}

// The PNG with another size written in its header, its check sum made right again.
std::string PngClaiming(uint32_t width, uint32_t height) {
    // The picture data stays that of 8 x 8 pixels; only the claim changes.
    std::string png = Png(8, 8);
    // The header chunk begins at 8, after the signature; its length and type take 8 bytes, so the
    // width is at 16 and the height at 20.
    PutBigEndian(png, 16, width, 4);
    PutBigEndian(png, 20, height, 4);
    // Without this the file would be refused for its check sum before its size could matter.
    FixChunkCrc(png, 8);
    return png;
}

// The offset of the first JPEG marker of the kind (its 0xFF), or npos.
size_t FindMarker(const std::string& jpeg, uint8_t marker) {
    // Starts after the two bytes of the start marker and looks at every byte pair without
    // following segment lengths, which is enough for the small files made here.
    for (size_t at = 2; at + 1 < jpeg.size(); ++at) {
        if (static_cast<uint8_t>(jpeg[at]) == 0xFF && static_cast<uint8_t>(jpeg[at + 1]) == marker)
            return at;
    }
    return std::string::npos;
}

// The JPEG with another size written in its frame header.
std::string JpegClaiming(uint32_t width, uint32_t height) {
    std::string jpeg = Jpeg(8, 8);
    // 0xC0 marks a baseline frame; a progressive file has another marker there.
    const size_t frame = FindMarker(jpeg, 0xC0);
    EXPECT_NE(frame, std::string::npos) << "no baseline frame header";
    // Marker, length and precision take 5 bytes, then comes the height and after it the width, the
    // reverse of PNG. Each has 2 bytes, so 65535 is the most that can be claimed.
    PutBigEndian(jpeg, frame + 5, height, 2);
    PutBigEndian(jpeg, frame + 7, width, 2);
    return jpeg;
}

// A PNG whose header chunk has `extra` more bytes than its 13, with a right check sum.
std::string PngWithLongerHeader(const std::string& png, size_t extra) {
    // The old header's 13 data bytes are at 16 to 28 and its check sum ends at 32, so the rest of
    // the file begins at 33.
    return png.substr(0, 8) + PngChunk("IHDR", png.substr(16, 13) + std::string(extra, '\0')) +
           png.substr(33);
}

// The JPEG with its scan repeated, `scans` scans in all.
std::string JpegOfScans(const std::string& jpeg, int scans) {
    const size_t scan = FindMarker(jpeg, 0xDA);
    // From the first scan to just before the 2-byte end marker, which is put back once after the
    // last copy. In a progressive file this stretch holds all of its scans, so each copy repeats
    // the whole set.
    const std::string body = jpeg.substr(scan, jpeg.size() - 2 - scan);
    std::string out = jpeg.substr(0, scan);
    for (int i = 0; i < scans; ++i) out += body;
    return out + "\xff\xd9";
}

// The PNG with its bKGD chunk (added after the header) claiming `length` bytes.
std::string PngWithBackgroundLength(uint32_t length) {
    std::string png = Png(16, 16, {.form = PngForm::Rgb16});
    // The byte count is given because the data holds zeros, at which a plain literal would end. A
    // background for an RGB picture is three 16-bit samples, 6 bytes.
    const std::string background = PngChunk("bKGD", std::string("\x00\x01\x00\x02\x00\x03", 6));
    png.insert(33, background);
    // A PNG check sum covers the type and the data but not the length, so the sum stays right and
    // the length is the only fault.
    PutBigEndian(png, 33, length, 4);
    return png;
}

// Each pixel of a picture told apart from its neighbours, so two decodes that differ anywhere
// give other squares.
Rgba Detailed(int x, int y) {
    // The casts wrap at 256. The opacity stays between 206 and 255, so no pixel is clear enough to
    // hide a difference in its colour.
    return {static_cast<uint8_t>(x * 7 + y), static_cast<uint8_t>(y * 5),
            static_cast<uint8_t>(x ^ y), static_cast<uint8_t>(255 - (x + y) % 50)};
}

TEST(OutsidePicture, TheStructureGivesFormatAndSizeOrTheReasonToRefuse) {
    const OutsidePicture::Reading png = OutsidePicture::CheckStructure(Png(300, 200));
    ASSERT_TRUE(png.header) << png.reason;
    EXPECT_EQ(png.header->format, OutsidePicture::Format::Png);
    EXPECT_EQ(png.header->width, 300);
    EXPECT_EQ(png.header->height, 200);
    const OutsidePicture::Reading jpeg = OutsidePicture::CheckStructure(Jpeg(120, 90));
    ASSERT_TRUE(jpeg.header) << jpeg.reason;
    EXPECT_EQ(jpeg.header->format, OutsidePicture::Format::Jpeg);
    EXPECT_EQ(jpeg.header->width, 120);
    EXPECT_EQ(jpeg.header->height, 90);
    const OutsidePicture::Reading progressive =
        OutsidePicture::CheckStructure(Jpeg(64, 48, {.progressive = true}));
    EXPECT_TRUE(progressive.header) << progressive.reason;
    const OutsidePicture::Reading trailing = OutsidePicture::CheckStructure(Png(8, 8) + "extra");
    EXPECT_TRUE(trailing.header) << "bytes after the end are no fault: " << trailing.reason;

    const std::string png8 = Png(8, 8);
    const std::string jpeg8 = Jpeg(8, 8);
    const std::string photo = Jpeg(300, 200);
    std::string wrongSum = png8;
    // The type is at 4 to 7 from the chunk's start and the data begins at 8, so this flips one bit
    // in the second data byte and leaves the check sum as it was.
    wrongSum[FindChunk(png8, "IDAT") + 9] ^= 0x10;
    std::string oddType = png8;
    // A digit in place of the third letter of the type. The check sum is made right again, so the
    // type alone can be the reason to refuse.
    oddType[FindChunk(png8, "IDAT") + 6] = '4';
    FixChunkCrc(oddType, FindChunk(png8, "IDAT"));
    std::string threeBits = png8;
    // Byte 24, right after the height, is the bit depth; PNG knows only 1, 2, 4, 8 and 16.
    threeBits[24] = 3;
    FixChunkCrc(threeBits, 8);
    struct Case {
        const char* what;
        std::string bytes;
        Refusal refusal;
    };
    // Incomplete is for a file that ends before what it announces, Damaged for one that is wrong
    // in itself: a chunk of 5000 bytes runs past the end, while one of 2^31 is above what PNG
    // allows in any file. The 12 bytes cut off the end are the empty closing chunk, and the 19
    // bytes copied for a second frame header are the marker and a header of three components. 6000
    // x 6000 keeps both sides within bounds but makes 36 million pixels.
    const Case cases[] = {
        {"empty", "", Refusal::NotAPicture},
        {"text", "hello, this is not a picture\n", Refusal::NotAPicture},
        {"a GIF", "GIF89a\x01\x00\x01\x00", Refusal::NotAPicture},
        {"a PNG cut in its header", png8.substr(0, 20), Refusal::Damaged},
        {"a PNG whose first chunk is not its header", png8.substr(0, 12) + "IDAT" + png8.substr(16),
         Refusal::Damaged},
        {"a PNG whose header chunk is 14 bytes", PngWithLongerHeader(png8, 1), Refusal::Damaged},
        {"a PNG whose header chunk is 12 bytes",
         png8.substr(0, 8) + PngChunk("IHDR", png8.substr(16, 12)) + png8.substr(33),
         Refusal::Damaged},
        {"a PNG of 3 bits a pixel", threeBits, Refusal::Damaged},
        {"a chunk longer than the file", PngWithBackgroundLength(5000), Refusal::Incomplete},
        {"a chunk of 2^31 bytes", PngWithBackgroundLength(0x80000000u), Refusal::Damaged},
        {"a chunk whose check sum is wrong", wrongSum, Refusal::Damaged},
        {"a chunk type that is not letters", oddType, Refusal::Damaged},
        {"a PNG cut in half", png8.substr(0, png8.size() / 2), Refusal::Incomplete},
        {"a PNG without its closing chunk", png8.substr(0, png8.size() - 12), Refusal::Incomplete},
        {"a PNG without picture data", png8.substr(0, 33) + PngChunk("IEND", ""), Refusal::Damaged},
        {"a JPEG of its start marker only", "\xff\xd8", Refusal::Incomplete},
        {"a JPEG cut before its frame", jpeg8.substr(0, 30), Refusal::Incomplete},
        {"a JPEG segment longer than the file", std::string("\xff\xd8\xff\xe0\x7f\xff", 6),
         Refusal::Incomplete},
        {"a JPEG that scans before any frame", std::string("\xff\xd8\xff\xda\x00\x02", 6),
         Refusal::Damaged},
        {"a JPEG frame header of its length only, at the end of the file",
         std::string("\xff\xd8\xff\xc0\x00\x02", 6), Refusal::Damaged},
        {"a JPEG frame header shorter than its fixed part",
         std::string("\xff\xd8\xff\xc0\x00\x07\x08\x00\x10\x00\x10\xff\xd9", 13), Refusal::Damaged},
        {"a JPEG frame header without its components",
         std::string("\xff\xd8\xff\xc0\x00\x08\x08\x00\x10\x00\x10\x03\xff\xd9", 14),
         Refusal::Damaged},
        {"a second frame header",
         jpeg8.substr(0, 2) + jpeg8.substr(FindMarker(jpeg8, 0xC0), 19) + jpeg8.substr(2),
         Refusal::Damaged},
        {"a JPEG cut to a third", photo.substr(0, photo.size() / 3), Refusal::Incomplete},
        {"a JPEG without its end marker", photo.substr(0, photo.size() - 2), Refusal::Incomplete},
        {"a JPEG of too many scans", JpegOfScans(jpeg8, OutsidePicture::kMaxScans + 1),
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
        // In a buffer of exactly their size, so the sanitizers see any read past their end.
        const std::vector<char> exact(c.bytes.begin(), c.bytes.end());
        const OutsidePicture::Reading reading =
            OutsidePicture::CheckStructure(std::string_view(exact.data(), exact.size()));
        EXPECT_FALSE(reading.header) << c.what;
        EXPECT_EQ(reading.refusal, c.refusal) << c.what << ": " << reading.reason;
        // Every refusal has to come with a text as well as a kind.
        EXPECT_FALSE(reading.reason.empty()) << c.what;
    }
    // Exactly the greatest number of scans is still taken; the table above has one more.
    EXPECT_TRUE(
        OutsidePicture::CheckStructure(JpegOfScans(jpeg8, OutsidePicture::kMaxScans)).header);
    // 8192 x 3900 is 31,948,800 pixels, with one side right at its limit. The data is too short
    // for that size, but the structure check does not decode it.
    const OutsidePicture::Reading largest = OutsidePicture::CheckStructure(PngClaiming(8192, 3900));
    EXPECT_TRUE(largest.header) << "8192 a side and 32 million pixels are still taken";
}

TEST(OutsidePicture, APhotoInEveryFormIsCutToItsMiddleSquareAndScaledDownToTheHeadSize) {
    struct Case {
        const char* what;
        std::string bytes;
        bool colour;  // grey pictures show no blue
    };
    const Case cases[] = {
        {"PNG", Png(400, 300), true},
        {"16-bit PNG", Png(400, 300, {.form = PngForm::Rgb16}), true},
        {"interlaced PNG", Png(400, 300, {.interlaced = true}), true},
        {"palette PNG", Png(300, 400, {.form = PngForm::PaletteWithClear}), true},
        {"interlaced palette PNG",
         Png(300, 400, {.form = PngForm::PaletteWithClear, .interlaced = true}), true},
        {"2-bit grey PNG", Png(400, 300, {.form = PngForm::Grey2}), false},
        {"JPEG", Jpeg(400, 300), true},
        {"large JPEG", Jpeg(2400, 1800), true},
        {"progressive JPEG", Jpeg(400, 300, {.progressive = true}), true},
        {"grey JPEG", Jpeg(400, 300, {.form = JpegForm::Grey}), false},
        {"CMYK JPEG", Jpeg(400, 300, {.form = JpegForm::AdobeCmyk}), true},
    };
    for (const Case& c : cases) {
        for (const Cut cut : {Cut::Square, Cut::Circle}) {
            std::string whyNot;
            const auto square = rt::DecodeOutsidePicture(c.bytes, 128, cut, &whyNot);
            ASSERT_TRUE(square) << c.what << ": " << whyNot;
            EXPECT_EQ(square->width, 128) << c.what;
            EXPECT_EQ(square->height, 128) << c.what;
            // The middle and four points a pixel or so from the edges. All lie inside the circle
            // too, so both cuts must leave them opaque, and a square taken off centre or too large
            // would show another colour at one of them.
            for (const auto& [x, y] : {std::pair{64, 64}, std::pair{64, 1}, std::pair{1, 64},
                                       std::pair{126, 64}, std::pair{64, 126}}) {
                const rt::Color p = square->At(x, y);
                EXPECT_GT(p.a, 0.9f) << c.what << " at " << x << "," << y;
                if (c.colour) {
                    // The wide margin leaves room for what JPEG compression and the scaling do to
                    // the colours.
                    EXPECT_GT(p.b, p.r + 0.4f)
                        << c.what << ": only the blue middle, at " << x << "," << y;
                } else {
                    EXPECT_NEAR(p.r, p.b, 0.02f) << c.what;
                }
            }
            // The corner lies outside the circle but inside the square, so it alone tells the two
            // cuts apart.
            EXPECT_EQ(square->At(0, 0).a, cut == Cut::Circle ? 0 : 1) << c.what;
        }
    }
    // Interlacing changes the order the pixels come in, not the result.
    std::string whyNot;
    // 250 rows onto 100 gives 2.5 source rows for each row of the result, so some rows are shared
    // between two, and a wrong weight or order would change the bytes.
    const auto plain =
        rt::DecodeOutsidePicture(MakePng(333, 250, Detailed), 100, Cut::Square, &whyNot);
    const auto interlaced = rt::DecodeOutsidePicture(
        MakePng(333, 250, Detailed, {.interlaced = true}), 100, Cut::Square, &whyNot);
    ASSERT_TRUE(plain && interlaced) << whyNot;
    EXPECT_EQ(plain->rgba, interlaced->rgba);

    const auto tall = rt::DecodeOutsidePicture(Jpeg(30, 90), 128, Cut::Square, &whyNot);
    ASSERT_TRUE(tall) << whyNot;
    // The side is the smallest of width, height and the side asked for: 30, 90 and 128 give 30.
    EXPECT_EQ(tall->width, 30) << "a small picture is not blown up";
    EXPECT_EQ(tall->height, 30);
    EXPECT_GT(tall->At(15, 15).b, tall->At(15, 15).r + 0.4f);
}

TEST(OutsidePicture, JpegsAreScaledDownByTheDecoderAsFarAsTheHeadSizeAllows) {
    struct Case {
        int width, height, side, scale;
    };
    // The scale is the largest of 1, 2, 4 and 8 that leaves the shorter side no smaller than the
    // side asked for, with fractions rounded up. 1024 / 8 is exactly 128, so 8 is taken; 1000 / 8
    // is 125, too small, so 4; 255 / 2 rounds up to 128, so 2; 254 / 2 is 127, so 1.
    const Case cases[] = {{4000, 3000, 128, 8}, {1024, 1600, 128, 8}, {1000, 1000, 128, 4},
                          {255, 300, 128, 2},   {254, 300, 128, 1},   {100, 100, 128, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(rt::JpegScaleDown(c.width, c.height, c.side), c.scale)
            << c.width << " x " << c.height;
    }
}

// Damaged files whose structure still holds together (their check sums made right again):
// the decoders' own errors are errors, never warnings that let the decode run on.
TEST(OutsidePicture, TheDecodersRefuseWhatTheStructureCheckCannotSee) {
    const std::string png = Png(64, 64, {.form = PngForm::Rgb16});
    std::string shortBackground = png;
    // One byte less than the 6 an RGB background needs, in a chunk whose length and check sum are
    // right.
    shortBackground.insert(33, PngChunk("bKGD", std::string("\x00\x01\x00\x02\x00", 5)));
    std::string scrambledData = png;
    const size_t data = FindChunk(png, "IDAT");
    // Starts at the fifth data byte, which leaves the 2-byte zlib header whole, so the error comes
    // up while the data is being unpacked.
    for (size_t i = data + 12; i < data + 40; ++i) scrambledData[i] = '\x5a';
    FixChunkCrc(scrambledData, data);
    std::string fewRows = Png(64, 64);
    PutBigEndian(fewRows, 20, 65, 4);  // one row more than the data holds
    FixChunkCrc(fewRows, 8);
    const struct {
        const char* what;
        std::string bytes;
        int height;
    } pngs[] = {
        {"a background chunk of 5 bytes", shortBackground, 64},
        {"scrambled picture data", scrambledData, 64},
        {"too little picture data", fewRows, 65},
        {"a PNG cut short", png.substr(0, png.size() - 30), 64},
    };
    for (const auto& c : pngs) {
        std::string whyNot;
        // Called directly, without the structure check before it, so even the file cut short has
        // to be refused by the decoder itself.
        EXPECT_FALSE(rt::DecodePngSquare(c.bytes, 64, c.height, 128, &whyNot)) << c.what;
        EXPECT_NE(whyNot.find("cannot be decoded"), std::string::npos) << c.what << ": " << whyNot;
    }
    std::string whyNot;
    // The caller passes the size it expects, and the decoder refuses a file whose own header says
    // otherwise.
    EXPECT_FALSE(rt::DecodePngSquare(png, 65, 64, 128, &whyNot)) << "another size";

    const std::string jpeg = MakeJpeg(64, 64, Detailed);
    // Left to itself libjpeg only warns when the data runs out and fills in the rest of the
    // picture. With the end marker put back, the file looks whole from its markers and only its
    // missing data gives it away.
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } jpegs[] = {
        {"a JPEG cut short", jpeg.substr(0, jpeg.size() * 2 / 3), "ends before"},
        {"a JPEG cut short with its end marker", jpeg.substr(0, jpeg.size() * 2 / 3) + "\xff\xd9",
         "ends before"},
        {"a progressive JPEG of too many scans",
         JpegOfScans(Jpeg(64, 64, {.progressive = true}), OutsidePicture::kMaxScans / 5), "scans"},
    };
    for (const auto& c : jpegs) {
        // The string is shared between the cases, and a reason left from the one before could pass
        // for this one's.
        whyNot.clear();
        EXPECT_FALSE(rt::DecodeJpegSquare(c.bytes, 64, 64, 128, &whyNot)) << c.what;
        EXPECT_NE(whyNot.find(c.reason), std::string::npos) << c.what << ": " << whyNot;
    }
    EXPECT_FALSE(rt::DecodeJpegSquare(jpeg, 64, 65, 128, &whyNot)) << "another size";
}

// A picture with a chunk longer than the file once hung SDL_image for good, printing libpng's
// warnings without end; scrambled pictures did the same. Each of these comes back, decoded or
// refused with its reason.
TEST(OutsidePicture, DamagedPicturesComeBackAtOnceDecodedOrRefused) {
    std::string whyNot;
    EXPECT_FALSE(
        rt::DecodeOutsidePicture(PngWithBackgroundLength(5000), 128, Cut::Circle, &whyNot));
    EXPECT_NE(whyNot.find("runs past its end"), std::string::npos) << whyNot;

    // A fixed seed: the generator's sequence is set by the standard, so a failing round comes back
    // on the next run.
    std::mt19937 random(20);
    const std::string originals[] = {Png(64, 64, {.form = PngForm::Rgb16}), Jpeg(64, 64),
                                     Jpeg(64, 64, {.progressive = true})};
    for (const std::string& original : originals) {
        for (int round = 0; round < 200; ++round) {
            std::string scrambled = original;
            const int changes = 1 + static_cast<int>(random() % 8);
            for (int i = 0; i < changes; ++i) {
                // The first 8 bytes stay as they are, so a PNG keeps its signature and a JPEG its
                // start marker, and the damage falls on what follows. Two changes may hit the same
                // byte.
                scrambled[8 + random() % (scrambled.size() - 8)] = static_cast<char>(random());
            }
            // PNGs with their check sums made right again, so the damage reaches libpng.
            if (scrambled[1] == 'P') FixChunkCrcs(scrambled);
            whyNot.clear();
            const auto picture = rt::DecodeOutsidePicture(scrambled, 128, Cut::Circle, &whyNot);
            // Either outcome is right for a scrambled file; a refusal without a reason is not.
            EXPECT_TRUE(picture || !whyNot.empty());
        }
    }
}

// The decoders hold a row of the picture, not the whole of it: a photo of millions of pixels
// costs a few bytes a pixel at most even in the worst form (a progressive JPEG keeps its
// coefficients, two bytes each).
TEST(OutsidePicture, ALargePhotoIsNeverHeldWhole) {
    if (!HeapPeak::Available()) GTEST_SKIP() << "heap counting needs the sanitizers";
    // 6 million pixels: at 4 bytes each the whole picture would take 24 MB, while 0.5 bytes a
    // pixel allows 3 MB.
    constexpr int kWidth = 3000, kHeight = 2000;
    constexpr double kPixels = double(kWidth) * kHeight;
    const Pixels pixels = [](int x, int y) {
        return Rgba{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 128, 255};
    };
    // The interlaced PNG gets the same limit as the plain one although its pixels arrive in
    // several passes. The 6.5 for the progressive JPEG is three components of 2 bytes, plus the
    // half byte the others get.
    const struct {
        const char* what;
        std::string bytes;
        double bytesAPixel;
    } cases[] = {
        {"PNG", MakePng(kWidth, kHeight, pixels, {.compression = 1}), 0.5},
        {"interlaced PNG", MakePng(kWidth, kHeight, pixels, {.interlaced = true, .compression = 1}),
         0.5},
        {"JPEG", MakeJpeg(kWidth, kHeight, pixels), 0.5},
        {"progressive JPEG", MakeJpeg(kWidth, kHeight, pixels, {.progressive = true}), 6.5},
    };
    for (const auto& c : cases) {
        std::string whyNot;
        bool decoded = false;
        // The files were made before the counting starts, so their own bytes are part of what is
        // subtracted and do not weigh on the decoder.
        const size_t peak = HeapPeak::During([&] {
            decoded = rt::DecodeOutsidePicture(c.bytes, 128, Cut::Circle, &whyNot).has_value();
        });
        EXPECT_TRUE(decoded) << c.what << ": " << whyNot;
        EXPECT_LT(double(peak), c.bytesAPixel * kPixels)
            << c.what << ": " << double(peak) / kPixels << " bytes a pixel";
    }
}

TEST(OutsidePicture, TheDownscaleAveragesWhatEachPixelCoversByOpacity) {
    rt::Picture picture;
    picture.width = 4;
    picture.height = 2;
    // Columns: white, clear, dark, dark. The middle square is columns 1 and 2: half clear.
    picture.rgba = {255, 255, 255, 255, 0, 0, 0, 0, 10, 10, 10, 255, 10, 10, 10, 255,
                    255, 255, 255, 255, 0, 0, 0, 0, 10, 10, 10, 255, 10, 10, 10, 255};
    // The 2 x 2 middle becomes one pixel, half of it clear and half dark: opacity (0 + 255) / 2,
    // about 0.5. The colour is weighted by opacity and stays 10; a plain average of 0 and 10 would
    // give 5, which the tolerance below does not let pass.
    const rt::Picture square = rt::SquareDownscale(picture, 1);
    ASSERT_EQ(square.width, 1);
    ASSERT_EQ(square.height, 1);
    const rt::Color c = square.At(0, 0);
    EXPECT_NEAR(c.a, 0.5f, 0.01f);
    EXPECT_NEAR(c.r, 10 / 255.0f, 0.01f) << "clear pixels lend no colour, the white is cut off";
}

TEST(OutsidePictureFuzzCorpus, EveryKeptInputRunsCleanly) {
    // The count must be above zero, so that a corpus from which nothing was run does not pass.
    EXPECT_GT(testsupport::ReplayCorpus("outside_picture", rt::OutsidePictureFuzzTarget::Run), 0u);
}

}  // namespace
