#include "bingo-sim/SimRun.h"

#include <chrono>
#include <cstdio>

namespace bingo::sim {

void SimRun::NoteWarning(std::string line) {
    ++warningCounts_[line];
    if (!options_.traceFile.empty()) roundWarnings_.push_back(std::move(line));
}

void SimRun::Play(std::ostream* trace) {
    // Wall time of the run itself, only to report its speed.
    const auto start = std::chrono::steady_clock::now();
    bingo::RoundSimulator::Result result;
    for (int64_t n = 1; n <= options_.rounds; ++n) {
        roundWarnings_.clear();
        simulator_.PlayRound(trace != nullptr, result);
        ++rounds_;
        for (int32_t count : result.bingoCounts) {
            ++cards_;
            ++bingoCountDistribution_[count];
            if (count > 0) ++cardsWithBingo_;
        }
        chipsStaked_ += result.chipsStaked;
        chipsPaid_ += result.chipsPaid;
        chipsBought_ += result.chipsBought;
        coinsWon_ += result.coinsWon;
        expWon_ += result.expWon;
        puzzlePieces_ += result.puzzlePieces;
        if (trace) *trace << TraceLine(n, result).dump() << '\n';
    }
    seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

nlohmann::ordered_json SimRun::TraceLine(int64_t roundNumber,
                                         const bingo::RoundSimulator::Result& r) const {
    nlohmann::ordered_json line;
    line["round"] = roundNumber;
    line["stage"] = r.stage;
    line["bet"] = r.bet;
    line["cardCount"] = r.cardCount;
    line["cards"] = r.cards;
    line["planned"] = r.planned;
    line["drawn"] = r.drawn;
    line["selected"] = r.selected ? nlohmann::ordered_json(*r.selected) : nlohmann::ordered_json();
    line["plannedBingos"] = r.plannedBingos;
    line["bingos"] = r.bingos;
    line["chipsPaid"] = r.chipsPaid;
    line["coinsWon"] = r.coinsWon;
    line["expWon"] = r.expWon;
    line["puzzlePieces"] = r.puzzlePieces;
    line["playCards"] = r.playCards;
    line["hitCards"] = r.hitCards;
    line["warnings"] = roundWarnings_;
    return line;
}

nlohmann::ordered_json SimRun::Summary() const {
    nlohmann::ordered_json summary;
    summary["rounds"] = rounds_;
    summary["cards"] = cards_;
    summary["shareOfCardsWithBingo"] =
        cards_ > 0 ? static_cast<double>(cardsWithBingo_) / static_cast<double>(cards_) : 0.0;
    nlohmann::ordered_json distribution = nlohmann::ordered_json::object();
    for (const auto& [lines, count] : bingoCountDistribution_) {
        distribution[std::to_string(lines)] = count;
    }
    summary["bingoCountDistribution"] = distribution;
    summary["chipsStaked"] = chipsStaked_;
    summary["chipsPaid"] = chipsPaid_;
    summary["chipsBought"] = chipsBought_;
    summary["coinsWon"] = coinsWon_;
    summary["expWon"] = expWon_;
    summary["puzzlePieces"] = puzzlePieces_;
    nlohmann::ordered_json warnings = nlohmann::ordered_json::object();
    for (const auto& [text, count] : warningCounts_) warnings[text] = count;
    summary["warnings"] = warnings;
    summary["roundsPerSecond"] = seconds_ > 0 ? static_cast<double>(rounds_) / seconds_ : 0.0;
    return summary;
}

std::string SimRun::Text() const {
    const nlohmann::ordered_json summary = Summary();
    std::string text;
    char line[160];
    std::snprintf(line, sizeof line, "rounds %lld, cards %lld, share of cards with a bingo %.4f\n",
                  static_cast<long long>(rounds_), static_cast<long long>(cards_),
                  summary["shareOfCardsWithBingo"].get<double>());
    text += line;
    text += "cards by lines: " + summary["bingoCountDistribution"].dump() + "\n";
    std::snprintf(line, sizeof line,
                  "chips staked %lld, paid %lld, bought %lld; coins won %lld; experience %lld; "
                  "puzzle pieces %lld\n",
                  static_cast<long long>(chipsStaked_), static_cast<long long>(chipsPaid_),
                  static_cast<long long>(chipsBought_), static_cast<long long>(coinsWon_),
                  static_cast<long long>(expWon_), static_cast<long long>(puzzlePieces_));
    text += line;
    text += "warnings: " + summary["warnings"].dump() + "\n";
    std::snprintf(line, sizeof line, "%.0f rounds per second\n",
                  summary["roundsPerSecond"].get<double>());
    text += line;
    return text;
}

}  // namespace bingo::sim
