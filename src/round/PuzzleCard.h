// The puzzle pictures of 12, 24, 36, 48 and 64 pieces. The 64-piece picture gathers its covers
// when it is created, from the first 64 pictures under its cover root in hierarchy order; the
// others have theirs set by their templates.
#pragma once

#include "round/PuzzleCardBase.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/Image.h"

namespace bingo {

template <int32_t PieceCount>
class PuzzleCard : public PuzzleCardBase {
  public:
    static constexpr int32_t kSize = PieceCount;

    void RefreshWithData(const std::string& dataStr, int32_t stageIndex) override {
        FillWithData(kSize, dataStr, stageIndex, covers, uiImageBg.Get());
        ShowProgress(kSize, dataStr);
    }
    int32_t Size() const override { return kSize; }

    // The 64-piece picture: the object holding its covers.
    rt::ObjectHandle coverRoot;

  protected:
    void Awake() override {
        if constexpr (PieceCount == 64) {
            rt::GameObject* root = coverRoot.Get();
            if (!root) return;
            covers.clear();
            for (rt::Image* image : root->GetComponentsInChildren<rt::Image>(true)) {
                if (&image->GetGameObject() == root) continue;
                if (covers.size() == static_cast<size_t>(kSize)) break;
                covers.push_back(image->GetGameObject().Handle());
            }
        }
    }
};

using PuzzleCard12 = PuzzleCard<12>;
using PuzzleCard24 = PuzzleCard<24>;
using PuzzleCard36 = PuzzleCard<36>;
using PuzzleCard48 = PuzzleCard<48>;
using PuzzleCard64 = PuzzleCard<64>;

}  // namespace bingo
