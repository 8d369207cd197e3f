// Starts a round the way the powerups screen does (until that screen exists): the lobby's fresh
// round on the stage, the bet screen's choices, the stake taken from the wallet, the powerups
// handed over, the panel stack emptied and the round screen pushed. For tests and benchmarks;
// the game itself has no such shortcut.
#pragma once

#include <vector>

#include "engine/CSVManager.h"
#include "engine/GameManager.h"
#include "engine/ObjectType.h"
#include "record/RecordManager.h"
#include "shell/UIManager.h"

namespace testsupport {

struct RoundChoice {
    int stage = 1;
    int bet = 1;
    int cards = 1;
    std::vector<bingo::ObjectType> powerups;
};

// False when the stage is unknown or the wallet cannot pay the stake (nothing is taken then).
inline bool StartRoundAsThePowerupsScreenDoes(const RoundChoice& choice) {
    const auto* stage = bingo::CSVManager::StageEntry(choice.stage);
    if (!stage) return false;
    bingo::GameManager& round = bingo::GameManager::Instance();
    round.Reset();
    round.PushData_SelectStage(choice.stage);
    round.BetNeedChips = choice.bet * choice.cards;
    round.BetPerCard = choice.bet;
    round.PlayCardNum = choice.cards;
    round.UnlockMega = choice.bet >= stage->iUnlockMega();
    round.JigsawNum = 0;
    bingo::CashAsset& wallet = bingo::RecordManager::Instance().GetCashAsset();
    if (!wallet.TryUseChips(static_cast<uint64_t>(round.BetNeedChips))) return false;
    for (bingo::ObjectType type : choice.powerups) round.AddPowerups(type);
    bingo::UIManager& panels = bingo::UIManager::Instance();
    panels.CleanPanel();
    panels.PushPanel(bingo::UIPanelType::Game);
    return true;
}

}  // namespace testsupport
