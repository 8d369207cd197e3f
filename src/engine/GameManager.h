// The round: what the player chose, the cards, the pools of undrawn balls, the drawn and the
// planned balls, the round's winnings and the per-card bingo limits. It also plans each
// ordinary round before its first ball (see GameManagerPlanner.cpp).
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "common/MessageCenter.h"
#include "engine/BingoLines.h"
#include "engine/Card.h"
#include "engine/CardData.h"
#include "engine/ChannelBall.h"
#include "engine/DistinctBalls.h"
#include "engine/PositionMap.h"
#include "record/UT_HelperRules.h"
#include "runtime/core/Registry.h"
#include "tables/ObjectType.h"
#include "tables/SysDefine.h"

namespace bingo {

class GameManager {
  public:
    static constexpr int32_t PlayCardNumMax = 6;
    static constexpr int32_t LimitBingoNum = 4;
    static constexpr int32_t DepotColNum = 5;
    static constexpr int32_t DepotRowNum = 15;
    static constexpr int32_t BoardColNum = 5;
    static constexpr int32_t BoardRowNum = 5;
    static constexpr int32_t HatchBallDefaultNum = 29;
    static constexpr int32_t HatchExtraBallNum = 3;
    static constexpr int32_t HatchPowerupsAddBallNum = 2;
    static constexpr int32_t RemedyTime = 45;
    static constexpr const auto& BingoTypes = BingoLines::kKeys;

    // The one round object.
    static GameManager& Instance() {
        if (GameManager* found = rt::Registry::Global().Find<GameManager>()) [[likely]]
            return *found;
        return MakeInstance();
    }

    // ---- Lifecycle and choices -------------------------------------------------------------
    // Resets everything (once at start-up).
    void Init() { Reset(); }
    // Empties the round: choices, counters, depot, drawn balls, cards, winnings, limits.
    void Reset();
    // Stage 1, no bet, one card, no powerups.
    void ResetStageConfig();
    // Chooses the stage and the round's card skin.
    void PushData_SelectStage(int32_t index);
    // Takes one powerup into the round.
    void AddPowerups(ObjectType type) { m_powerups.push_back(type); }
    // The layout counters of a new round (one box on a random card, the free centre, 2 coins).
    void ComputeDataCtrlProp();
    // Builds the cards and the planned ball sequence of the round.
    void InitPlanBallData();

    // ---- Drawing ---------------------------------------------------------------------------
    // The next ball; 0 or less when none could be produced.
    int32_t HatchBallData();
    // The number has been drawn this round.
    bool IsExistBall(int32_t keyNum) const;
    // Takes the next planned ball; 0 when the plan is used up.
    int32_t GetPlanBallData();
    // A ball after the plan (extra balls): mostly an undrawn number on a card.
    int32_t GetRandBallData();
    // A random depot ball not drawn yet; 0 when there is none.
    int32_t GetRandBall();
    // A random depot ball of another column than latestNumber's, not drawn yet; 0 if none.
    int32_t GetRandBallWithColorParam(int32_t latestNumber);
    // A fill ball of a special round avoiding the forbidden numbers; with specialPercent in
    // 100 a number lying on a card. 0 when there is no candidate.
    int32_t GetRandBallExceptSome(const std::vector<int32_t>& forbiddenList,
                                  int32_t specialPercent);
    // Plans a ball (once) and takes it out of the depot.
    void AddPlanBallData(int32_t number);
    // Takes the number out of its column's depot list.
    void RemoveDepotBallFromBuff(int32_t number);
    // Refills the depot with all 75 balls.
    void ResetDepotBall();

    // Ball colour 1 to 5 (B to O); 2 for n <= 0 and 0 for n >= 76.
    static int32_t GetColorByNum(int32_t n) {
        if (n <= 0) return 2;
        if (n > 75) return 0;
        return (n - 1) / 15 + 1;
    }
    // Ball channel 0 to 4 (B to O); 1 for n <= 0.
    static int32_t GetBingoIndex(int32_t n) {
        if (n <= 0) return 1;
        if (n > 60) return 4;
        return (n - 1) / 15;
    }

    // ---- Cards -----------------------------------------------------------------------------
    // The cell of a card, giving it a number first if it has none; nullptr for a bad card.
    Cell* GetCellData(int32_t cardIndex, int32_t cellCol, int32_t cellRow);
    // A number of the column that is not one of banNum (logged as an error: it mends a card).
    int32_t GetRandomBall(int32_t col, const std::array<int32_t, 5>& banNum);
    int32_t GetWaitFlyCellNumber(int32_t cardIndex) const;
    void CheckNewBingo(int32_t cardIndex);
    // A daubed DirectBingo cell scores a bingo on its card.
    void GmSetCellBingo(int32_t cardIndex, int32_t col, int32_t row);
    // The rocket's line for the card, "" for a bad index.
    std::string RandSelectNewBingo(int32_t cardIndex);
    // A line's cells as line positions (col x 5 + row) in daub order; empty for other keys.
    static std::vector<int32_t> GetCellsOfBingo(const std::string& keyStr);
    bool IsLockBingoLimit(int32_t cardIndex) const {
        // The cheap test first: the stage lookup only matters for a card at its limit.
        if (cardIndex < 0 || cardIndex >= PlayCardNumMax) return false;
        return HitBingoLimit[static_cast<size_t>(cardIndex)] &&
               !UT_HelperRules::IsJackpotStage(StageIndex);
    }
    bool IsHitBingoLimitAll() const;
    void CheckHitBingoLimit();
    bool IsValidCardIndex(int32_t cardIndex) const {
        return cardIndex >= 0 && cardIndex < static_cast<int32_t>(m_cardList.size());
    }

    // ---- Powerups --------------------------------------------------------------------------
    // The next powerup waiting to be put on a card, or None.
    ObjectType GetWaitingPowerups() const;
    // Puts the powerup on a free cell of the card and takes it off the waiting list.
    bool PutPowerupsToCell(ObjectType type, int32_t cardIndex, int32_t& out_col, int32_t& out_row);

    // ---- Winnings (each setter announces the new value on "GotAward") ----------------------
    int32_t GotCoin() const { return _gotCoin; }
    void SetGotCoin(int32_t value);
    int32_t GotChips() const { return _gotChips; }
    void SetGotChips(int32_t value);
    int32_t GotExp() const { return _gotExp; }
    void SetGotExp(int32_t value);
    int32_t GotPuzzles() const { return _gotPuzzles; }
    void SetGotPuzzles(int32_t value);
    int32_t GotBox() const { return _gotBox; }
    void SetGotBox(int32_t value);
    int32_t GotGift() const { return _gotGift; }
    void SetGotGift(int32_t value);

    // Credits half the stake minus the chips won to the compensation pool.
    void FreshInOutCompensatePool();

    // ---- Planner ---------------------------------------------------------------------------
    // Plans an ordinary round for cardCount cards: creates the cards and returns the balls.
    std::vector<int32_t> DoCompute_Mode2_Step3_New(int32_t cardCount);
    // Selects the cards with bingos and counts the round's cards as played.
    std::vector<int32_t> DoCompute_Mode2_Step2(int32_t cardCount);
    // The card indexes that get bingos this round, steered towards the target share.
    std::vector<int32_t> SelectCardWithBingo(int32_t cardCount);
    // Counts one more card given bingos (both counters restart after 60000).
    void AddHitCount();
    // The four-bingo schedule fires in this round.
    bool IsGetMegaBingoInLimit();
    // The three-bingo schedule fires in this round.
    bool IsGetThreeBingoInLimit();
    // The bingos of a card the round selected: 4 or 3 when a schedule fires in the round
    // (playGameTimes), else 2 with 10 in 100, 1 with 64 in 100, otherwise 0.
    int32_t BingoNumOfSelectedCard(int32_t round);
    // Chooses bingoNumber lines; banBingoType receives the lines left to block.
    LineList GetBingoType(int32_t bingoNumber, LineList& banBingoType);
    // Composes the planned balls from the use, ban and card numbers.
    void FillPlanBall(std::vector<int32_t>& planBallList_Result,
                      std::vector<CardData>& _cardDataList, const ChannelBall& ballBuf_use,
                      const ChannelBall& ballBuff_Ban);
    // Adds the missing keys 0..needCount-1 with 0; returns the keys whose value is 0.
    static FixedList<int32_t, PositionMap::kPositions> CheckDictStates(PositionMap& dictToCheck,
                                                                       int32_t needCount);

    // Rounds prepared so far (preference "playGameTimes_Key").
    int32_t playGameTimes() const;
    void SetplayGameTimes(int32_t value);

    // What the last plan chose: the selected cards (nullptr for the special first and second
    // rounds) and the bingo count given to each card.
    const std::vector<int32_t>* PlanSelectedCards() const {
        return hasPlanSelection_ ? &planSelected_ : nullptr;
    }
    const std::vector<int32_t>& PlanBingoNums() const { return planBingoNums_; }

    // ---- Round state (the screens read these; the bet screen sets the choices) -------------
    int32_t StageIndex = 1;
    int32_t SkinIndex = 0;
    int32_t BetNeedChips = 0;
    int32_t BetPerCard = 1;
    int32_t PlayCardNum = 1;
    bool UnlockMega = false;
    std::vector<ObjectType> m_powerups;
    int32_t DefaultLightedNum = 0;
    int32_t JigsawNum = 0;
    int32_t BoxNum = 0;
    int32_t BoxPreparedNum = 0;
    int32_t BoxPreparedCardIndex = 0;
    int32_t CoinNum = 0;
    std::vector<Card> m_cardList;
    std::vector<int32_t> _cellNumberList;
    std::vector<int32_t> _buffList_B;
    std::vector<int32_t> _buffList_I;
    std::vector<int32_t> _buffList_N;
    std::vector<int32_t> _buffList_G;
    std::vector<int32_t> _buffList_O;
    std::vector<int32_t> allBall;
    std::vector<int32_t> m_outBall;
    // The last five balls drawn, oldest first.
    std::vector<int32_t> _latestBall;
    int32_t HatchBallLeftNum = HatchBallDefaultNum;
    std::vector<int32_t> _planDepotList;
    int32_t GotDoubleXp = 0;
    int32_t Got2xPayout = 0;
    bool BoxOpenYet = false;
    std::array<bool, PlayCardNumMax> HitBingoLimit{};
    bool LockBingoLimitAll = false;
    float _inOutRatio = 0.5f;

    // Planner state.
    ChannelBall ballBuf_global;
    float _oddAim = 0.29f;
    int32_t loopThreeBingo = 30;
    int32_t loopFourBingo = 40;
    std::string triplebingokey = "triplebingokey";
    std::string megabingokey = "megabingokey";

  private:
    // The instance, made on first use.
    static GameManager& MakeInstance();
    std::vector<int32_t>& DepotList(int32_t column);
    int32_t DepotTotalCount() const;
    // Takes a uniformly chosen depot ball that is not in `excluded` (and not of the column
    // `skippedColumn`, when one is given) out of the depot; 0 when there is none.
    int32_t TakeDepotBallOutside(const std::bitset<128>& excluded, int32_t skippedColumn = -1);
    // The schedule of the key (cycle of loop rounds) fires in the given round (playGameTimes):
    // once in each cycle at most, and again in later cycles however many rounds pass unasked.
    bool IsInSchedule(int32_t loop, const std::string& key, int32_t round);
    void RandPushCellData();
    void BreakColourRuns(std::vector<int32_t>& plan);
    void PlanFirstRound();
    void PlanSecondRound();
    void AddCardsFromPlan(int32_t cardCount);
    // The ordinary plan, written into planned (whose storage is kept from round to round).
    void PlanOrdinaryRound(int32_t cardCount, std::vector<int32_t>& planned);
    // SelectCardWithBingo into selected.
    void SelectCards(int32_t cardCount, std::vector<int32_t>& selected);
    // Adds the round's cards to the record's played cards.
    void CountPlayedCards(int32_t cardCount);
    // The use and blocking positions of the card; returns them as bits.
    uint32_t ChooseCellsOfCard(const RandTools::Draws& draws, CardData& data,
                               const LineList& chosen, const LineList& banned);
    void GiveOutNumbers(int32_t cardCount);

    // Announces a winnings counter on "GotAward".
    void SendGotAward(const char* info, int32_t value) const {
        // Nobody to tell (a simulated round): skip building the message.
        if (MessageCenter::HasListeners(gotAwardType_, kGotAwardBit)) SendGotAwardNow(info, value);
    }
    void SendGotAwardNow(const char* info, int32_t value) const;

    // Kept as text once: the store and the message centre are keyed by text, and these are
    // used on every daub and every round.
    std::string playGameTimesKey_ = "playGameTimes_Key";
    std::string gotAwardType_ = SysDefine::MsgType_GotAward;
    static constexpr uint64_t kGotAwardBit = MessageCenter::TypeBit(SysDefine::MsgType_GotAward);
    int32_t _gotCoin = 0;
    int32_t _gotChips = 0;
    int32_t _gotExp = 0;
    int32_t _gotPuzzles = 0;
    int32_t _gotBox = 0;
    int32_t _gotGift = 0;

    // Working records of the planner, kept between rounds so their storage is reused.
    std::vector<CardData> cardDataList_;
    // Each card's use and blocking positions as bits, while the plan gives out numbers.
    std::array<uint32_t, PlayCardNumMax> planTakenPositions_{};
    ChannelBall banBalls_;
    ChannelBall useBalls_;
    // The numbers of the cards' other cells, each once, in the order given.
    DistinctBalls onCardNotBan_;
    ChannelBall notOnCard_;
    ChannelBall planBalls_;
    // The numbers a short plan is topped up from.
    std::vector<int32_t> fillPool_;
    std::vector<int32_t> fillOffCards_;
    // The undaubed card numbers a fill ball of a special round or an extra ball is chosen from.
    std::vector<int32_t> onCardBalls_;
    std::vector<int32_t> planSelected_;
    bool hasPlanSelection_ = false;
    std::vector<int32_t> planBingoNums_;
};

}  // namespace bingo
