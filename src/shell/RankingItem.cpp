/*
 * Fills one prize line from a row of the season's award table and still gives a complete line when
 * the table or row is missing.
 */
#include "shell/RankingItem.h"

#include "runtime/core/GameObject.h"
#include "runtime/ui/Text.h"
#include "shell/UT_Helper.h"
#include "tables/CSVManager.h"

namespace bingo {
namespace {

// A text that is not wired is skipped, so the rest of the line still fills.
void Show(const rt::Ref<rt::Text>& text, const std::string& value) {
    if (rt::Text* target = text.Get()) target->SetText(value);
}

}  // namespace

void RankingItem::Init(int32_t id, int32_t type) {
    _id = id;
    _type = type;
    const CF_RankAward* table = CSVManager::RankAwardTable(type);
    const CF_RankAward::DataEntry* row = table ? table->GetEntryPtr(id) : nullptr;
    UT_Helper::SetActive(uiGmObjFirst.Get(), id == 0);
    UT_Helper::SetActive(uiGmObjSecond.Get(), id == 1);
    UT_Helper::SetActive(uiGmObjThird.Get(), id == 2);
    // Ids count from 0: id 1 shows the second medal and no range, id 3 is the first to show its
    // range. A missing row leaves the range blank and the awards at 0.
    Show(uiTextRange, id <= 2 || !row ? "" : row->Range());
    Show(uiTextName, "xx");
    Show(uiTextExperience, "xxxx");
    Show(uiTextAwardCoin,
         UT_Helper::FormatThousands(static_cast<uint64_t>(row ? row->Award1() : 0)));
    Show(uiTextAwardChips,
         UT_Helper::FormatThousands(static_cast<uint64_t>(row ? row->Award2() : 0)));
}

}  // namespace bingo
