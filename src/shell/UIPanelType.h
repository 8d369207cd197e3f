// Every panel kind of the game. The numbers are fixed; the member names appear in log lines
// ("@ PushPanel type:Lobby") and in the scripted state dump.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace bingo {

enum class UIPanelType : int32_t {
    None = 0,
    Loading = 1,
    Lobby = 2,
    Head = 3,
    UserName = 4,
    CoinShop = 5,
    ChipsShop = 6,
    KeysShop = 7,
    Setting = 8,
    Convert = 9,
    Upgrade = 10,
    Bet = 11,
    Powerups = 12,
    SkinShop = 13,
    Achievement = 14,
    Ranking = 15,
    EarnChips = 16,
    ReceivePanel = 17,
    Game = 18,
    Option = 19,
    Summary = 20,
    SmashEgg = 21,
    FulfilTask = 22,
    Quit = 23,
    AwardRank = 24,
    AwardTask = 25,
    AwardJackpot = 26,
    AwardPuzzles = 27,
    FadeTransition = 28,
    MsgBox = 29,
    ToMarket = 30,
};

// The member name of a kind ("Lobby"); a value outside the list gives its number as text.
std::string UIPanelTypeName(UIPanelType type);
// The kind of a member name ("Achievement"); nothing for a text that names no kind.
std::optional<UIPanelType> ParseUIPanelType(const std::string& name);

}  // namespace bingo
