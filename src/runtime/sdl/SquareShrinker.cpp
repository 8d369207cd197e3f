/*
 * The constructor turns the picture's size into two lookup tables, from picture column and row to
 * result column and row. AddPixels sends each pixel through them into one running sum, and Finish
 * divides the sums. Finish changes no state, so it can also be called midway, for the pixels added
 * so far.
 */
#include "runtime/sdl/SquareShrinker.h"

#include <algorithm>

namespace rt {
namespace {

// The result index of each of `length` picture pixels along one side: the middle `square` of
// them are spread over `side` result pixels (result pixel i covers the pixels from
// i * square / side up to (i + 1) * square / side), the others get -1.
std::vector<int> Spread(int length, int square, int side) {
    std::vector<int> index(static_cast<size_t>(length), -1);
    // An odd remainder falls at the end: length 7 and square 4 give first = 1, leaving one pixel
    // out before and two after.
    const int first = (length - square) / 2;
    for (int i = 0; i < side; ++i) {
        // With square 5 and side 2, result pixel 0 takes pixels 0 and 1, and pixel 1 takes 2 to 4.
        // The product is 64-bit because it can pass the range of int.
        const int64_t from = static_cast<int64_t>(i) * square / side;
        const int64_t to = static_cast<int64_t>(i + 1) * square / side;
        for (int64_t p = from; p < to; ++p) index[static_cast<size_t>(first + p)] = i;
    }
    return index;
}

}  // namespace

SquareShrinker::SquareShrinker(int width, int height, int side) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const int square = std::min(width, height);
    // With side no larger than square, each result pixel covers at least one picture pixel.
    side_ = std::clamp(side, 1, square);
    column_ = Spread(width, square, side_);
    row_ = Spread(height, square, side_);
    sums_.resize(static_cast<size_t>(side_) * static_cast<size_t>(side_));
}

void SquareShrinker::AddPixels(int y, const uint8_t* rgba, int x, int step, int count) {
    if (y < 0 || static_cast<size_t>(y) >= row_.size() || row_[static_cast<size_t>(y)] < 0) return;
    Sum* row = sums_.data() +
               static_cast<size_t>(row_[static_cast<size_t>(y)]) * static_cast<size_t>(side_);
    for (int i = 0; i < count; ++i, x += step, rgba += 4) {
        if (x < 0 || static_cast<size_t>(x) >= column_.size()) break;
        const int column = column_[static_cast<size_t>(x)];
        if (column < 0) continue;
        Sum& sum = row[column];
        // One opaque red and one clear blue pixel give r = 255 * 255 and a = 255: full red, with
        // alpha 255 / 2 = 127.
        sum.r += static_cast<uint64_t>(rgba[0]) * rgba[3];
        sum.g += static_cast<uint64_t>(rgba[1]) * rgba[3];
        sum.b += static_cast<uint64_t>(rgba[2]) * rgba[3];
        sum.a += rgba[3];
        ++sum.count;
    }
}

Picture SquareShrinker::Finish() const {
    Picture result;
    result.width = side_;
    result.height = side_;
    result.rgba.assign(sums_.size() * 4, 0);
    uint8_t* out = result.rgba.data();
    for (const Sum& sum : sums_) {
        if (sum.a > 0) {
            out[0] = static_cast<uint8_t>(sum.r / sum.a);
            out[1] = static_cast<uint8_t>(sum.g / sum.a);
            out[2] = static_cast<uint8_t>(sum.b / sum.a);
        }
        out[3] = static_cast<uint8_t>(sum.count ? sum.a / sum.count : 0);
        out += 4;
    }
    return result;
}

}  // namespace rt
