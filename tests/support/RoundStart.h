// Starts a round through the code the screens run when the player starts one: the lobby's
// fresh round on the stage, the bet screen's choice handed to the round, and the powerups
// screen's start (the stake taken, the powerups handed over, the stack emptied, the round
// screen pushed) — with powerups of the test's choosing rather than a drawn bag.
#pragma once

#include <vector>

#include "lobby/LobbyPanel.h"
#include "round/BetPanel.h"
#include "round/PowerupsPanel.h"
#include "tables/CSVManager.h"
#include "tables/ObjectType.h"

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
    bingo::LobbyPanel::PushGameData(choice.stage);
    bingo::BetPanel::HandChoiceToRound(choice.bet, choice.cards, stage->iUnlockMega(), 0);
    return bingo::PowerupsPanel::StartRound(choice.powerups);
}

}  // namespace testsupport
