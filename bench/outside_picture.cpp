// Decoding a player's photo at the largest size the game takes (8192 x 3900 pixels) down to the
// 128-pixel head, in each form: the time one upload can hold the frame. The worst is a
// progressive JPEG of the most scans allowed, each a pass over the whole picture.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "runtime/core/OutsidePicture.h"
#include "runtime/sdl/OutsidePictureDecoder.h"
#include "sdl/PictureFiles.h"

namespace {

using namespace picturetest;

constexpr int kWidth = 8192, kHeight = 3900;

Rgba Photo(int x, int y) {
    return {static_cast<uint8_t>(128 + 100 * std::sin(x / 300.0)),
            static_cast<uint8_t>(y * 255 / kHeight),
            static_cast<uint8_t>((x / 40 + y / 40) % 2 ? 200 : 60), 255};
}

// The progressive JPEG with its first scan (the DC of every component) repeated up to the most
// scans the game allows: libjpeg decodes each again over the whole picture.
std::string MostScans(const std::string& jpeg) {
    const size_t first = jpeg.find("\xff\xda");
    size_t next = first + 2;
    while (jpeg.compare(next, 2, "\xff\xc4") != 0 && jpeg.compare(next, 2, "\xff\xda") != 0) {
        next = jpeg.find('\xff', next + 1);
        if (jpeg[next + 1] == '\0' || (static_cast<uint8_t>(jpeg[next + 1]) >= 0xD0 &&
                                       static_cast<uint8_t>(jpeg[next + 1]) <= 0xD7))
            next += 1;
    }
    std::string out = jpeg.substr(0, first);
    for (int i = 0; i < rt::OutsidePicture::kMaxScans; ++i) out += jpeg.substr(first, next - first);
    return out + "\xff\xd9";
}

void Decode(benchmark::State& state, const std::string& bytes) {
    for (auto _ : state) {
        std::string whyNot;
        auto head = rt::DecodeOutsidePicture(bytes, 128, rt::OutsidePicture::Cut::Circle, &whyNot);
        if (!head) state.SkipWithError(whyNot.c_str());
        benchmark::DoNotOptimize(head);
    }
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
}

void BM_Png(benchmark::State& state) {
    static const std::string png = MakePng(kWidth, kHeight, Photo);
    Decode(state, png);
}

void BM_InterlacedPng(benchmark::State& state) {
    static const std::string png = MakePng(kWidth, kHeight, Photo, {.interlaced = true});
    Decode(state, png);
}

void BM_Jpeg(benchmark::State& state) {
    static const std::string jpeg = MakeJpeg(kWidth, kHeight, Photo);
    Decode(state, jpeg);
}

void BM_ProgressiveJpeg(benchmark::State& state) {
    static const std::string jpeg = MakeJpeg(kWidth, kHeight, Photo, {.progressive = true});
    Decode(state, jpeg);
}

void BM_ProgressiveJpegOfTheMostScans(benchmark::State& state) {
    // A plain picture: each scan is a few bytes that cost a pass over the whole picture.
    static const std::string jpeg = MostScans(MakeJpeg(kWidth, kHeight,
                                                       [](int, int) {
                                                           return Rgba{90, 120, 200, 255};
                                                       },
                                                       {.progressive = true}));
    Decode(state, jpeg);
}

}  // namespace

BENCHMARK(BM_Png)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InterlacedPng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Jpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgressiveJpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgressiveJpegOfTheMostScans)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
