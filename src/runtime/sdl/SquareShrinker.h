// The middle square of a picture averaged down to at most side x side pixels while its pixels
// arrive, in any order (an interlaced PNG sends them in seven passes), so that a large photo is
// never held whole: each pixel of the result is the mean of the pixels it covers, weighted by
// their opacity, so clear pixels lend no colour. What it keeps is the result's sums and one
// index per row and column of the picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/sdl/Picture.h"

namespace rt {

class SquareShrinker {
  public:
    // For a picture of width x height pixels (both at least 1) and a result of `side` pixels a
    // side (1 at least, and no more than the square: a small picture is not blown up).
    SquareShrinker(int width, int height, int side);

    // The side of the result.
    int Side() const { return side_; }
    // RGBA pixels of row y of the picture: `count` of them, the first at column `x`, one every
    // `step` columns. Pixels outside the middle square are passed over.
    void AddPixels(int y, const uint8_t* rgba, int x, int step, int count);
    // The result: every pixel that no pixel reached is clear.
    Picture Finish() const;

  private:
    struct Sum {
        uint64_t r = 0, g = 0, b = 0, a = 0, count = 0;
    };

    int side_;
    std::vector<int> column_;  // result column of each picture column, -1 outside the square
    std::vector<int> row_;     // result row of each picture row, -1 outside the square
    std::vector<Sum> sums_;
};

}  // namespace rt
