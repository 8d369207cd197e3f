#include "runtime/ui/CanvasScaler.h"

#include <cmath>

namespace rt {

float CanvasScaler::ScaleFactorFor(Vec2 outputSize) const {
    if (outputSize.x <= 0 || outputSize.y <= 0 || referenceResolution_.x <= 0 ||
        referenceResolution_.y <= 0) {
        return 1;
    }
    // Blending in log space keeps the scale symmetric: twice as wide and half as high at
    // match 0.5 gives 1.
    const float logWidth = std::log2(outputSize.x / referenceResolution_.x);
    const float logHeight = std::log2(outputSize.y / referenceResolution_.y);
    return std::exp2(Lerp(logWidth, logHeight, match_));
}

Vec2 CanvasScaler::CanvasSizeFor(Vec2 outputSize) const {
    if (outputSize.x <= 0 || outputSize.y <= 0) return referenceResolution_;
    const float scale = ScaleFactorFor(outputSize);
    return {outputSize.x / scale, outputSize.y / scale};
}

}  // namespace rt
