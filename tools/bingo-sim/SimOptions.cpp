#include "bingo-sim/SimOptions.h"

#include <charconv>
#include <limits>

namespace bingo::sim {
namespace {

template <class Integer>
bool ParseInteger(const std::string& text, Integer min, Integer max, Integer* out) {
    Integer value{};
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || first == last) return false;
    if (value < min || value > max) return false;
    *out = value;
    return true;
}

}  // namespace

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
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        const bool takesValue = name == "--rounds" || name == "--cards" || name == "--stage" ||
                                name == "--bet" || name == "--data-dir" || name == "--seed" ||
                                name == "--trace";
        if (!takesValue) return fail("unknown option " + name);
        if (i + 1 >= args.size()) return fail(name + " needs a value");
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
            if (!ParseInteger<int32_t>(value, std::numeric_limits<int32_t>::min(), kIntMax,
                                       &options.stage)) {
                return fail("--stage needs a stage number, not " + value);
            }
        } else if (name == "--bet") {
            if (!ParseInteger<int32_t>(value, 1, kIntMax, &options.bet)) {
                return fail("--bet needs a positive bet per card, not " + value);
            }
        } else if (name == "--seed") {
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
    return options;
}

std::string Usage() {
    return "usage: bingo-sim [--rounds N] [--cards K] [--stage S] [--bet B] [--data-dir DIR]\n"
           "                 [--seed N] [--trace FILE] [--json]\n"
           "Plays N rounds (default 1000) as a perfect player: K cards (1 to 6, default 4) on\n"
           "stage S (default 1) at bet B (default: the stage's default bet). DIR holds the\n"
           "player's record and preferences, read at the start and written at the end, so runs\n"
           "continue one history; without it a new player plays in a temporary folder. --seed\n"
           "replays a run; --trace writes one JSON line per round; --json prints a summary.\n";
}

}  // namespace bingo::sim
