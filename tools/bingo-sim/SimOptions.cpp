/*
 * Turns the command line into a SimOptions value in one pass from left to right. Numbers go
 * through one strict parser that also checks their range, and the first bad argument ends the pass
 * with a reason in whyNot. The one rule that joins two options is checked after the pass, so their
 * order does not matter. PlayerDir later derives each player's folder from the finished options.
 */
#include "bingo-sim/SimOptions.h"

#include <charconv>
#include <limits>

namespace bingo::sim {
namespace {

// Accepts text only when the whole of it is one decimal number from min to max, and leaves out
// untouched otherwise. from_chars skips no spaces and takes no plus sign, so " 5" and "+5" fail,
// and "12x" fails because end stops at the x.
template <class Integer>
bool ParseInteger(const std::string& text, Integer min, Integer max, Integer* out) {
    Integer value{};
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // A number too large for Integer comes back as an error from from_chars, so it is refused here
    // rather than wrapped into the range.
    if (error != std::errc() || end != last || first == last) return false;
    if (value < min || value > max) return false;
    *out = value;
    return true;
}

constexpr int32_t kMaxPlayers = 1000000;
constexpr int32_t kMaxJobs = 1024;

}  // namespace

// With the folder D and three players, player 0 gets D/player-1 and player 2 gets D/player-3. A
// single player uses D itself, so a run with one player and a run with several do not share
// records in the same D.
std::filesystem::path PlayerDir(const SimOptions& options, int32_t player) {
    if (options.dataDir.empty() || options.players == 1) return options.dataDir;
    return options.dataDir / ("player-" + std::to_string(player + 1));
}

// An option given twice keeps its last value, because each one simply overwrites its field.
std::optional<SimOptions> ParseOptions(const std::vector<std::string>& args, std::string* whyNot) {
    SimOptions options;
    auto fail = [&](const std::string& why) -> std::optional<SimOptions> {
        *whyNot = why;
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--json") {
            options.json = true;
            continue;
        }
        // Parsing goes on after the help flag, so a bad argument elsewhere on the line still makes
        // the whole parse fail.
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        // A new option with a value needs a place both in this list and in the chain below, whose
        // last branch takes whatever is left as --trace.
        const bool takesValue = name == "--rounds" || name == "--cards" || name == "--stage" ||
                                name == "--bet" || name == "--data-dir" || name == "--seed" ||
                                name == "--trace" || name == "--players" || name == "--jobs";
        if (!takesValue) return fail("unknown option " + name);
        if (i + 1 >= args.size()) return fail(name + " needs a value");
        // The next argument is taken as the value whatever it looks like: "--rounds --json" fails
        // as a bad number and does not turn on JSON.
        const std::string& value = args[++i];
        constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
        if (name == "--rounds") {
            if (!ParseInteger<int64_t>(value, 0, std::numeric_limits<int64_t>::max(),
                                       &options.rounds)) {
                return fail("--rounds needs a whole number of 0 or more, not " + value);
            }
        } else if (name == "--cards") {
            if (!ParseInteger<int32_t>(value, 1, 6, &options.cards)) {
                return fail("--cards needs a card count from 1 to 6, not " + value);
            }
        } else if (name == "--stage") {
            // Any 32-bit number passes here; whether that stage can be played is left to
            // RoundSimulator::Validate.
            if (!ParseInteger<int32_t>(value, std::numeric_limits<int32_t>::min(), kIntMax,
                                       &options.stage)) {
                return fail("--stage needs a stage number, not " + value);
            }
        } else if (name == "--bet") {
            // 0 is refused because it is the field's mark for the stage's default bet, which is
            // chosen by leaving the option out.
            if (!ParseInteger<int32_t>(value, 1, kIntMax, &options.bet)) {
                return fail("--bet needs a positive bet per card, not " + value);
            }
        } else if (name == "--players") {
            if (!ParseInteger<int32_t>(value, 1, kMaxPlayers, &options.players)) {
                return fail("--players needs a player count from 1 to " +
                            std::to_string(kMaxPlayers) + ", not " + value);
            }
        } else if (name == "--jobs") {
            if (!ParseInteger<int32_t>(value, 1, kMaxJobs, &options.jobs)) {
                return fail("--jobs needs a thread count from 1 to " + std::to_string(kMaxJobs) +
                            ", not " + value);
            }
        } else if (name == "--seed") {
            // Parsed into a local because options.seed is an optional: seed 0 is a real seed,
            // distinct from no seed at all.
            uint64_t seed = 0;
            if (!ParseInteger<uint64_t>(value, 0, std::numeric_limits<uint64_t>::max(), &seed)) {
                return fail("--seed needs a whole number, not " + value);
            }
            options.seed = seed;
        } else if (name == "--data-dir") {
            if (value.empty()) return fail("--data-dir needs a folder");
            options.dataDir = value;
        } else {
            if (value.empty()) return fail("--trace needs a file");
            options.traceFile = value;
        }
    }
    // Players on several threads would write to one trace stream, and PlayerPool takes no lock
    // around those writes.
    if (!options.traceFile.empty() && options.players > 1) {
        return fail("--trace follows one player; leave it out or play --players 1");
    }
    return options;
}

std::string Usage() {
    return "usage: bingo-sim [--rounds N] [--cards K] [--stage S] [--bet B] [--players P]\n"
           "                 [--jobs J] [--data-dir DIR] [--seed N] [--trace FILE] [--json]\n"
           "Plays N rounds (default 1000) as a perfect player: K cards (1 to 6, default 4) on\n"
           "stage S (default 1) at bet B (default: the stage's default bet).\n"
           "P players (default 1) each play the N rounds, independently, on J threads\n"
           "(default 1); the summary adds them up and, for several players, gives the least,\n"
           "the median and the most chips bought and coins won by one player.\n"
           "Without DIR every player is new and kept in memory: no file is written. DIR holds\n"
           "the player's record and preferences, read at the start and written at the end, so\n"
           "runs continue one history; with several players it holds one folder per player,\n"
           "DIR/player-1 to DIR/player-P.\n"
           "--seed replays a run, whatever J is (each player draws from its own stream made\n"
           "from the seed; the first player's is the seed's own); --trace writes one JSON line\n"
           "per round of a single player; --json prints the summary as JSON.\n";
}

}  // namespace bingo::sim
