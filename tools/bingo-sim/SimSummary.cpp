/*
 * Reduces the players' tallies to totals and two spreads, all in the constructor, and then renders
 * them on request. Json works out the derived figures, such as the share of cards with a bingo and
 * the speed, and Text takes those from Json so that both forms agree. The figures for single
 * players appear only when there were several.
 */
#include "bingo-sim/SimSummary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bingo::sim {
namespace {

nlohmann::ordered_json SpreadJson(const SimSummary::Spread& spread) {
    return {{"min", spread.min}, {"median", spread.median}, {"max", spread.max}};
}

// "min 3, median 4.5, max 9"; a whole median without its decimals.
std::string SpreadText(const SimSummary::Spread& spread) {
    // The mean of two whole numbers ends in .0 or .5, so one decimal is enough: 4 and 5 give 4.5.
    const int decimals = spread.median == std::floor(spread.median) ? 0 : 1;
    char text[128];
    std::snprintf(text, sizeof text, "min %lld, median %.*f, max %lld",
                  static_cast<long long>(spread.min), decimals, spread.median,
                  static_cast<long long>(spread.max));
    return text;
}

}  // namespace

// The spreads are taken here because the separate tallies are not kept; the merged total alone
// could not give them.
SimSummary::SimSummary(const std::vector<SimTally>& players, double seconds)
    : playerCount_(players.size()), seconds_(seconds) {
    for (const SimTally& player : players) total_.Merge(player);
    chipsBought_ = SpreadOf(players, &SimTally::chipsBought);
    coinsWon_ = SpreadOf(players, &SimTally::coinsWon);
}

// Takes a pointer to member so that one routine serves each figure, and sorts a copy of the
// values, which leaves the tallies in player order.
SimSummary::Spread SimSummary::SpreadOf(const std::vector<SimTally>& players,
                                        int64_t SimTally::*figure) {
    // front, back and the middle elements below need at least one value, so no players give a
    // spread of zeros.
    if (players.empty()) return {};
    std::vector<int64_t> values;
    values.reserve(players.size());
    for (const SimTally& player : players) values.push_back(player.*figure);
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    // The sorted values 2, 4, 7, 9 have middle 2, so the median is (4 + 7) / 2 = 5.5; 2, 4, 9 have
    // middle 1 and the median 4. Each value becomes a double before the addition, so the sum
    // cannot overflow int64_t.
    const double median =
        values.size() % 2 == 1
            ? static_cast<double>(values[middle])
            : (static_cast<double>(values[middle - 1]) + static_cast<double>(values[middle])) / 2.0;
    return {values.front(), median, values.back()};
}

nlohmann::ordered_json SimSummary::Json() const {
    nlohmann::ordered_json summary;
    summary["rounds"] = total_.rounds;
    summary["cards"] = total_.cards;
    // A run of 0 rounds has no cards and reports 0.0 rather than dividing by zero.
    summary["shareOfCardsWithBingo"] =
        total_.cards > 0
            ? static_cast<double>(total_.cardsWithBingo) / static_cast<double>(total_.cards)
            : 0.0;
    // Made an object from the start so that an empty distribution prints as {} and not as null.
    nlohmann::ordered_json distribution = nlohmann::ordered_json::object();
    for (const auto& [lines, count] : total_.bingoCountDistribution) {
        // JSON keys must be strings, but the map is walked in numeric order and ordered_json keeps
        // the order of insertion, so "10" follows "9".
        distribution[std::to_string(lines)] = count;
    }
    summary["bingoCountDistribution"] = distribution;
    summary["chipsStaked"] = total_.chipsStaked;
    summary["chipsPaid"] = total_.chipsPaid;
    summary["chipsBought"] = total_.chipsBought;
    summary["coinsWon"] = total_.coinsWon;
    summary["expWon"] = total_.expWon;
    summary["puzzlePieces"] = total_.puzzlePieces;
    nlohmann::ordered_json warnings = nlohmann::ordered_json::object();
    for (const auto& [text, count] : total_.warningCounts) warnings[text] = count;
    summary["warnings"] = warnings;
    // A single player's spread would only repeat the totals, so a reader of the JSON must expect
    // both keys to be absent.
    if (playerCount_ > 1) {
        summary["players"] = playerCount_;
        summary["perPlayer"] = {{"chipsBought", SpreadJson(chipsBought_)},
                                {"coinsWon", SpreadJson(coinsWon_)}};
    }
    // Guards against a play too short for the clock to measure.
    summary["roundsPerSecond"] = seconds_ > 0 ? static_cast<double>(total_.rounds) / seconds_ : 0.0;
    return summary;
}

std::string SimSummary::Text() const {
    const nlohmann::ordered_json summary = Json();
    std::string text;
    char line[160];
    std::snprintf(line, sizeof line, "rounds %lld, cards %lld, share of cards with a bingo %.4f\n",
                  static_cast<long long>(total_.rounds), static_cast<long long>(total_.cards),
                  summary["shareOfCardsWithBingo"].get<double>());
    text += line;
    text += "cards by lines: " + summary["bingoCountDistribution"].dump() + "\n";
    std::snprintf(
        line, sizeof line,
        "chips staked %lld, paid %lld, bought %lld; coins won %lld; experience %lld; "
        "puzzle pieces %lld\n",
        static_cast<long long>(total_.chipsStaked), static_cast<long long>(total_.chipsPaid),
        static_cast<long long>(total_.chipsBought), static_cast<long long>(total_.coinsWon),
        static_cast<long long>(total_.expWon), static_cast<long long>(total_.puzzlePieces));
    text += line;
    text += "warnings: " + summary["warnings"].dump() + "\n";
    if (playerCount_ > 1) {
        text += "players " + std::to_string(playerCount_) + "; per player, chips bought " +
                SpreadText(chipsBought_) + "; coins won " + SpreadText(coinsWon_) + "\n";
    }
    std::snprintf(line, sizeof line, "%.0f rounds per second\n",
                  summary["roundsPerSecond"].get<double>());
    text += line;
    return text;
}

}  // namespace bingo::sim
