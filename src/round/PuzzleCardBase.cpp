/*
 * Turns a stage's list of collected pieces into what the card shows. PuzzleCard calls FillWithData
 * and then ShowProgress with the same list.
 */
#include "round/PuzzleCardBase.h"

#include "record/UT_HelperRules.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/Text.h"
#include "shell/UT_Helper.h"
#include "tables/SysDefine.h"

namespace bingo {

void PuzzleCardBase::FillWithData(int32_t size, const std::string& dataStr, int32_t stageIndex,
                                  const std::vector<rt::ObjectHandle>& itemList, rt::Image* img) {
    if (size <= 0 || dataStr.empty()) return;
    for (const int32_t piece : UT_HelperRules::ParseIntList(dataStr)) {
        // Covers are only switched off here, so a card filled twice shows the pieces of both
        // lists.
        if (piece < 1 || piece > size || static_cast<size_t>(piece) > itemList.size()) continue;
        UT_Helper::SetActive(itemList[static_cast<size_t>(piece - 1)].Get(), false);
    }
    UT_Helper::ChangeSpriteOfImage(img, SysDefine::Res_PuzzleBgPrefix + std::to_string(stageIndex),
                                   true);
}

void PuzzleCardBase::ShowProgress(int32_t size, const std::string& dataStr) {
    const int32_t pieces = UT_HelperRules::CountPuzzlePieces(dataStr);
    if (rt::Text* text = uiTextProgress.Get()) {
        text->SetText(std::to_string(pieces) + "/" + std::to_string(size));
    }
    if (rt::Slider* slider = uiSliderProgress.Get()) {
        // The cast keeps the division from truncating: 5 pieces of 12 give about 0.42 instead of
        // 0.
        slider->SetValue(size > 0 ? static_cast<float>(pieces) / static_cast<float>(size) : 0);
    }
}

}  // namespace bingo
