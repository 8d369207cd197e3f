// A purchase in the real program, killed at every step of its saves and once at a random
// moment, from the sandbox store's approval through the credit to the order's consumption:
// before each open, write, sync and rename of the save file and of the store's file (the
// script command `disk kill-at`), and by a SIGKILL sent at a random moment. The next start
// ends each run with the purchase credited exactly once, or not made at all when the store had
// not recorded it. Runs follow one another in chains, each chain on a player folder of its
// own and several chains at once: each start checks the purchase killed before it, then makes
// the next.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "e2e/LiveGame.h"
#include "platform/sandbox/SandboxPurchaseFile.h"
#include "record/IOHelper.h"
#include "runtime/core/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

using e2etest::LiveGame;
using nlohmann::json;

const std::string kEgg = std::string(settings::kAppId) + ".egg";
constexpr uint64_t kCoinsOfThePack = 11500;
// The saves a purchase writes; the steps of any other file (the preferences) do not count.
constexpr const char* kMoneyFiles = "GameData.sav SandboxStore.json";
// A purchase's first steps: the store records the order (the open, write and sync of its
// temporary file, and the rename); from then on it is paid.
constexpr int kApprovalSteps = 4;

// A file as the next start reads it: the file, or when it is missing the temporary file of an
// interrupted save.
std::optional<std::string> AsTheNextStartReads(const fs::path& file) {
    for (const fs::path& path : {file, rt::AtomicFile::TempPathOf(file)}) {
        std::ifstream in(path, std::ios::binary);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    return std::nullopt;
}

// What a purchase touches, as the disk holds it for the next start.
struct Holdings {
    uint64_t coins = 0;
    uint64_t chips = 0;
    int32_t eggsOwed = 0;
    int32_t potCoins = 0;
    int32_t potChips = 0;
    std::vector<std::string> ledger;
    std::vector<std::string> storeOrders;  // approved and not yet consumed

    // The orders here that were not in `before`.
    std::vector<std::string> NewOrders(const Holdings& before) const {
        std::vector<std::string> orders;
        for (const auto* list : {&storeOrders, &ledger}) {
            for (const std::string& order : *list) {
                const bool known =
                    std::count(before.ledger.begin(), before.ledger.end(), order) ||
                    std::count(before.storeOrders.begin(), before.storeOrders.end(), order);
                if (!known && !std::count(orders.begin(), orders.end(), order)) {
                    orders.push_back(order);
                }
            }
        }
        return orders;
    }
};

Holdings Read(const fs::path& data) {
    Holdings held;
    std::string whyNot;
    if (const auto save = AsTheNextStartReads(data / "Record" / "GameData.sav")) {
        const auto parsed =
            bingo::IOHelper::DecodeSaveText(*save, bingo::IOHelper::SecretKey(), &whyNot);
        if (parsed && parsed->wallet) {
            const bingo::CashAsset& wallet = *parsed->wallet;
            held.coins = wallet.Coin();
            held.chips = wallet.Chips();
            const auto owed = wallet.OwedPurchases.find(kEgg);
            held.eggsOwed = owed == wallet.OwedPurchases.end() ? 0 : owed->second;
            held.potCoins = wallet.GoldenEggCoin();
            held.potChips = wallet.GoldenEggChips();
            held.ledger = wallet.CreditedOrders.Orders();
        }
    }
    if (const auto store = AsTheNextStartReads(data / bingo::SandboxPurchaseFile::kFileName)) {
        if (const auto orders = bingo::SandboxPurchaseFile::Parse(*store, &whyNot)) {
            for (const auto& order : *orders)
                held.storeOrders.push_back(std::to_string(order.order));
        }
    }
    return held;
}

// One purchase: what the disk held just before it and when the program was killed, and how
// the run ended.
struct Attempt {
    Holdings before;
    Holdings atKill;
    std::string killedAt;  // the step the disk killed the program at ("" when it did not)
    bool completed = false;
    // Whether the store had recorded the order when the program died, where the run knows it
    // for certain (else what the disk holds for the next start tells).
    std::optional<bool> madeByTheStore;
};

// How a run buys: a coin pack or the golden egg, from the lobby or from the egg's open dialog
// in a round (which smashes the egg at once).
struct Purchase {
    bool egg = false;
    bool inDialog = false;
};

// A player's folder on which runs of the program follow one another: each start checks the
// purchase of the run before, then makes one of its own.
class PlayerRuns {
  public:
    PlayerRuns(fs::path data, Purchase how) : data_(std::move(data)), how_(how) {
        // The runtime's file layer that writes the preferences is not shared across threads.
        static std::mutex making;
        const std::lock_guard lock(making);
        e2etest::ReturningPlayer(data_);
    }

    // A run killed by the disk at the step (counted over the saves of the two money files);
    // a run that gets through the purchase whole is not killed.
    Attempt KilledAtStep(int step) {
        return Run([&](LiveGame& game, const std::string& buy, Attempt& attempt) {
            game.Do("disk kill-at " + std::to_string(step) + " " + kMoneyFiles);
            game.Do(buy);
            game.Do("wait 0.5");
            attempt.completed = !game.Dump().is_null();
            // Before, the disk tells: a first order written whole but not yet renamed is
            // taken from the temporary file at the next start.
            if (attempt.completed || step > kApprovalSteps) attempt.madeByTheStore = true;
        });
    }
    // A run whose purchase goes through; how long it took in wall time, from the purchase to
    // the answer of a dump a few frames later (its last save is made by then).
    double Timed() {
        double ms = 0;
        Run([&](LiveGame& game, const std::string& buy, Attempt& attempt) {
            const auto start = std::chrono::steady_clock::now();
            game.Do(buy);
            game.Do("wait 0.1");
            attempt.completed = !game.Dump().is_null();
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
        });
        return ms;
    }
    // A run killed by a SIGKILL sent the given time after the purchase.
    void KilledAfter(double ms) {
        Run([&](LiveGame& game, const std::string& buy, Attempt& attempt) {
            game.Do(buy + "\nwait 0.1\nwait 1");
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
            attempt.killedAt = "a SIGKILL " + std::to_string(ms) + " ms after the purchase";
        });
    }
    // A last start, which checks the last purchase.
    void CheckLast() {
        LiveGame game(data_);
        SettleInTheLobby(game);
        CheckSettled();
    }

  private:
    using Buy = std::function<void(LiveGame&, const std::string& buy, Attempt&)>;

    Attempt Run(const Buy& buy) {
        Attempt attempt;
        LiveGame game(data_);
        SettleInTheLobby(game);
        CheckSettled();
        if (how_.inDialog) {
            EXPECT_TRUE(game.StartARound());
            EXPECT_TRUE(OpenTheEgg(game));
        }
        game.Do("wait 0.6");  // whatever the game had to save is saved
        game.Dump();
        attempt.before = Read(data_);
        buy(game,
            how_.inDialog ? "tap Top/OpenBtn"
            : how_.egg    ? "buy egg"
                          : "buy 11kcoins",
            attempt);
        game.Kill();
        if (attempt.killedAt.empty()) attempt.killedAt = KilledAt();
        attempt.atKill = Read(data_);
        last_ = attempt;
        return attempt;
    }

    // The step the disk killed the last run at, from its standard error.
    std::string KilledAt() const {
        std::ifstream in(data_.parent_path() / (data_.filename().string() + "-stderr.txt"));
        std::ostringstream text;
        text << in.rdbuf();
        const std::string all = text.str();
        const size_t at = all.rfind("disk: killed before ");
        return at == std::string::npos ? "" : all.substr(at, all.find('\n', at) - at);
    }

    // The lobby of a new start once what the store delivers again has been dealt with, with
    // any notice closed.
    static void SettleInTheLobby(LiveGame& game) {
        game.ToLobby();
        game.Do("wait 0.6");
        for (int i = 0; i < 3 && LiveGame::Top(game.Dump()) == "MsgBox"; ++i) {
            game.Do("tap MsgBoxPanel(Clone)/Content/Close");
            game.Do("wait 0.6");
        }
    }

    // The purchase of the run before, as this start finds it: credited exactly once when the
    // store had recorded it, else not at all, and nothing left with the store.
    void CheckSettled() {
        if (!last_) return;
        SCOPED_TRACE(last_->killedAt.empty() ? "not killed" : last_->killedAt);
        const Holdings& before = last_->before;
        const Holdings now = Read(data_);
        const std::vector<std::string> onDisk = last_->atKill.NewOrders(before);
        ASSERT_LE(onDisk.size(), 1u) << "one purchase, one order";
        const bool made = last_->madeByTheStore.value_or(!onDisk.empty());
        // From its approval on, an order is with the store or in the ledger, or both.
        EXPECT_EQ(onDisk.size(), made ? 1u : 0u) << "the order was lost at the kill";
        EXPECT_TRUE(now.storeOrders.empty()) << "every order is consumed once credited";
        EXPECT_EQ(now.NewOrders(before), onDisk) << "the ledger holds the order, or none";
        const int paid = made ? 1 : 0;
        if (!how_.egg) {
            EXPECT_EQ(now.coins, before.coins + kCoinsOfThePack * static_cast<uint64_t>(paid));
            EXPECT_EQ(now.chips, before.chips);
            return;
        }
        // An egg is either still owed, or smashed: its pot paid once and refilled.
        const bool smashed = now.coins != before.coins;
        EXPECT_EQ(now.eggsOwed - before.eggsOwed + (smashed ? 1 : 0), paid)
            << "paid once, owed once";
        EXPECT_EQ(now.coins, before.coins + (smashed ? static_cast<uint64_t>(before.potCoins) : 0));
        EXPECT_EQ(now.chips, before.chips + (smashed ? static_cast<uint64_t>(before.potChips) : 0));
        if (smashed) {
            EXPECT_EQ(now.potCoins, 2000);
        }
    }

    // Opens the round's golden egg; an egg still owed is smashed at once and its dialog closes
    // by itself, and the egg is opened again. False when the dialog with its offer is not seen.
    static bool OpenTheEgg(LiveGame& game) {
        const auto eggTappable = [](const json& s) {
            return !LiveGame::Tappable(s, "GamePanel(Clone)/Egg").empty();
        };
        // The round's opening and countdown keep it out of reach for several seconds.
        game.Do("wait 6");
        for (int attempt = 0; attempt < 2; ++attempt) {
            const std::string egg =
                LiveGame::Tappable(game.WaitFor(eggTappable, 12), "GamePanel(Clone)/Egg");
            if (egg.empty()) return false;
            game.Do("tap " + egg);
            game.Do("wait 1");
            if (!LiveGame::Tappable(game.Dump(), "Top/OpenBtn").empty()) return true;
            game.WaitFor([](const json& s) { return LiveGame::Top(s) == "Game"; }, 10);
        }
        return false;
    }

    fs::path data_;
    Purchase how_;
    std::optional<Attempt> last_;
};

class PurchaseKillTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("bingo-purchase-kill-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        ASSERT_TRUE(fs::exists(e2etest::ProgramPath())) << "build the bingo program first";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Kills the purchase at every step from `first` on, one run a step, until a run gets through
    // it whole, and once by a SIGKILL at a random moment of a purchase. The steps run in
    // `chains` chains at once, each on a player folder of its own (chain c kills at first + c,
    // first + c + chains, ...), and the random kill on one more. The steps, in order.
    std::vector<std::string> KillAtEveryStep(Purchase how, int first, int chains, bool randomKill) {
        const std::string name = "from" + std::to_string(first) + "-";
        std::vector<std::shared_ptr<PlayerRuns>> folders;
        for (int c = 0; c < chains + (randomKill ? 1 : 0); ++c) {
            folders.push_back(std::make_shared<PlayerRuns>(dir_ / (name + std::to_string(c)), how));
        }
        std::vector<std::map<int, std::string>> found(static_cast<size_t>(chains));
        std::vector<std::thread> threads;
        for (int c = 0; c < chains; ++c) {
            threads.emplace_back([runs = folders[static_cast<size_t>(c)], c, first, chains,
                                  chain = &found[static_cast<size_t>(c)]] {
                for (int step = first + c; step < 100; step += chains) {
                    const Attempt attempt = runs->KilledAtStep(step);
                    if (attempt.completed) break;
                    EXPECT_FALSE(attempt.killedAt.empty()) << "step " << step;
                    (*chain)[step] = attempt.killedAt;
                }
                runs->CheckLast();
            });
        }
        if (randomKill) {
            threads.emplace_back([runs = folders.back()] {
                // A first purchase measures the window in wall time.
                const double windowMs = runs->Timed();
                std::mt19937 random(std::random_device{}());
                runs->KilledAfter(std::uniform_real_distribution<double>(0, windowMs)(random));
                runs->CheckLast();
            });
        }
        for (std::thread& thread : threads) thread.join();
        std::map<int, std::string> all;
        for (const auto& chain : found) all.insert(chain.begin(), chain.end());
        std::vector<std::string> steps;
        int expected = first;
        for (const auto& [step, killedAt] : all) {
            EXPECT_EQ(step, expected++) << "no step is left out";
            steps.push_back(killedAt);
        }
        return steps;
    }

    fs::path dir_;
};

TEST_F(PurchaseKillTest, ACoinPackKilledAtAnyStepOfItsSavesIsCreditedOnce) {
    const std::vector<std::string> steps = KillAtEveryStep({false, false}, 1, 3, true);
    // The store's approval, the credit and the consumption: six steps each.
    ASSERT_EQ(steps.size(), 18u);
    EXPECT_NE(steps[0].find("opening SandboxStore.json.tmp"), std::string::npos) << steps[0];
    EXPECT_NE(steps[6].find("opening GameData.sav.tmp"), std::string::npos) << steps[6];
    EXPECT_NE(steps[15].find("renaming SandboxStore.json.tmp"), std::string::npos) << steps[15];
}

// Until the owed egg is saved and its order consumed, a purchase of the egg takes the same
// steps whether its dialog is open or not: those are killed with the egg bought from the lobby
// (a quicker run). The smash that follows, which pays the pot and takes the owed egg in one
// save, only an open dialog makes: those steps are killed with the dialog open, as is the
// random kill.
TEST_F(PurchaseKillTest, AGoldenEggKilledAtAnyStepOfItsSavesIsPaidOnceOrOwedOnce) {
    std::thread fromTheLobby([this] {
        EXPECT_EQ(KillAtEveryStep({true, false}, 1, 3, false).size(), 18u);
    });
    const std::vector<std::string> smash = KillAtEveryStep({true, true}, 19, 2, true);
    fromTheLobby.join();
    EXPECT_EQ(smash.size(), 6u);
    for (const std::string& step : smash) {
        EXPECT_NE(step.find("GameData.sav"), std::string::npos) << step;
    }
}

}  // namespace
