// The converter in the real program, killed around a trade: the trade is one step written at
// once, so the save file holds the wallet before it until the trade is made and the wallet
// after it from the frame it is made, never the coins gone without the chips come.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "e2e/LiveGame.h"

namespace {

namespace fs = std::filesystem;

using e2etest::LiveGame;
using e2etest::ReturningPlayer;
using e2etest::SavedWallet;

struct Purse {
    uint64_t coins = 0;
    uint64_t chips = 0;
    bool operator==(const Purse&) const = default;
};

Purse PurseOf(const nlohmann::json& state) {
    return {state["wallet"]["Coin"].get<uint64_t>(), state["wallet"]["Chips"].get<uint64_t>()};
}

class ConvertKillTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("bingo-convert-kill-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ASSERT_TRUE(fs::exists(e2etest::ProgramPath())) << "build the bingo program first";
    }
    void TearDown() override { fs::remove_all(dir_); }

    static nlohmann::json ToLobby(LiveGame& game) {
        return game.WaitFor([](const auto& s) { return LiveGame::Top(s) == "Lobby"; }, 14);
    }
    // From the lobby through the top bar's coin counter and the coin shop to the converter's
    // coin page with `presses` of its plus button; false when the way is not there.
    static bool OpenCoinPage(LiveGame& game, int presses) {
        const std::string add = LiveGame::Tappable(game.Dump(), "Coin/Add");
        if (add.empty()) return false;
        game.Do("tap " + add);
        game.Do("wait 0.5");
        game.Do("tap Content/Convert");
        game.Do("tap Content/CoinTab");
        for (int i = 0; i < presses; ++i) game.Do("tap CoinPage/Plus");
        return LiveGame::Top(game.Dump()) == "Convert";
    }
    static Purse Saved(const fs::path& data) {
        const auto wallet = SavedWallet(data);
        return wallet ? Purse{wallet->Coin(), wallet->Chips()} : Purse{};
    }

    fs::path dir_;
};

TEST_F(ConvertKillTest, ATradeIsOnDiskTheMomentItIsMadeAndNothingMovesBeforeIt) {
    const fs::path data = dir_ / "player";
    ReturningPlayer(data);
    Purse before;
    {
        // Killed with the slider moved but nothing traded: nothing has moved.
        LiveGame game(data);
        before = PurseOf(ToLobby(game));
        ASSERT_TRUE(OpenCoinPage(game, 5));
        game.Do("wait 1");
        game.Kill();
    }
    EXPECT_EQ(Saved(data), before);
    Purse after;
    {
        // Killed on the frame the trade was made, well before the record's saver would write.
        LiveGame game(data);
        ToLobby(game);
        ASSERT_TRUE(OpenCoinPage(game, 5));
        game.Do("tap CoinPage/Change");
        const nlohmann::json state = game.Dump();
        after = PurseOf(state);
        ASSERT_EQ(LiveGame::Top(state), "CoinShop") << "the converter closed on the trade";
        game.Kill();
    }
    // A new player's 5,000 coins: five presses put up 630, which buy 5 chips for 625.
    EXPECT_EQ(after, (Purse{before.coins - 625, before.chips + 5}));
    EXPECT_EQ(Saved(data), after);
    LiveGame again(data);
    EXPECT_EQ(PurseOf(ToLobby(again)), after);
}

}  // namespace
