/*
 * Answers game-rule questions about level costs, bingo pay, stage access and puzzle progress, and
 * offers small integer and text utilities. The functions keep no state: the rules come from fixed
 * numbers, from the stage table through CSVManager or from the player's record through
 * RecordManager. A stage absent from the table, a zero divisor or an empty list gives false, 0 or
 * an empty result.
 */
#include "record/UT_HelperRules.h"

#include <algorithm>
#include <charconv>

#include "record/RecordManager.h"
#include "tables/CSVManager.h"
#include "tables/SysDefine.h"

namespace bingo {

int32_t UT_HelperRules::GetUpgradeNeedProcess(int32_t aimLevel) {
    if (aimLevel <= 1) return 0;
    if (aimLevel == 2) return 3;
    if (aimLevel == 3) return 6;
    // The tests run upwards, so each covers what the ones before it left: levels 4 to 8 need 20, 9
    // to 11 need 30, and 12 onwards 50.
    if (aimLevel <= 8) return 20;
    if (aimLevel <= 11) return 30;
    return 50;
}

UT_HelperRules::UpgradeAward UT_HelperRules::GetUpgradeAwardChips(int32_t /*aimLevel*/) {
    return UpgradeAward{5, 500};
}

int32_t UT_HelperRules::GetBingoAwardChips(int32_t bingoNum, int32_t betNum) {
    if (bingoNum <= 0) return 0;
    // Six bingos at a bet of 5 pay 4 * 5 = 20.
    return std::min(bingoNum, 4) * betNum;
}

bool UT_HelperRules::IsJackpotStage(int32_t stage) {
    const CF_StageConfig::DataEntry* entry = CSVManager::StageEntry(stage);
    return entry != nullptr && entry->iJackpot() > 0;
}

bool UT_HelperRules::IsStageBeenUnlock(int32_t stage) {
    const CF_StageConfig::DataEntry* entry = CSVManager::StageEntry(stage);
    return entry != nullptr && RecordManager::Instance().Level() >= entry->iUnlockLevel();
}

bool UT_HelperRules::IsStageBeenForbidden(int32_t stage) {
    return stage == SysDefine::STAGE_NUM;
}

bool UT_HelperRules::IsValidSkinId(int32_t id) {
    // The start index itself is excluded, the end index included.
    return id > SysDefine::ShopSkinIndexStart && id <= SysDefine::ShopSkinIndexEnd;
}

int32_t UT_HelperRules::GetPuzzlesCompleteProcess(int32_t stage) {
    if (stage < 1) return 0;
    // Stages count from 1, the stored puzzle lists from 0.
    return CountPuzzlePieces(
        RecordManager::Instance().GetCashAsset().GetPuzzleCardData(static_cast<size_t>(stage - 1)));
}

int32_t UT_HelperRules::CountPuzzlePieces(const std::string& pieces) {
    if (pieces.empty()) return 0;
    // Entries are commas plus one: "3,7,9" gives 3. A final comma would count as one more entry.
    return static_cast<int32_t>(std::count(pieces.begin(), pieces.end(), ',')) + 1;
}

int32_t UT_HelperRules::SafeDivision(int32_t a, int32_t b) {
    if (b == 0) return 0;
    // In 64 bits the one overflowing case (most negative / -1) is defined; it wraps.
    return static_cast<int32_t>(int64_t{a} / int64_t{b});
}

int32_t UT_HelperRules::SafeRemainder(int32_t a, int32_t b) {
    if (b == 0) return 0;
    return static_cast<int32_t>(int64_t{a} % int64_t{b});
}

std::string UT_HelperRules::DelLastComma(const std::string& text) {
    if (text.empty() || text.back() != ',') return text;
    return text.substr(0, text.size() - 1);
}

std::vector<int32_t> UT_HelperRules::ParseIntList(std::string_view text) {
    std::vector<int32_t> values;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        int32_t value = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + end;
        // The number must fill the whole entry: "12x" stops at the x and " 5" at the space, so
        // both are skipped.
        if (first != last && std::from_chars(first, last, value).ptr == last) {
            values.push_back(value);
        }
        // Steps past the comma. After the last entry this is size + 1, which ends the loop.
        start = end + 1;
    }
    return values;
}

}  // namespace bingo
