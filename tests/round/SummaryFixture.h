// The real game, headless, in the lobby of a returning player, with a finished round set up in
// the engine as the round's end leaves it; the summary is then pushed as the round pushes it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/StartupFixture.h"

namespace bingo {
class SummaryPanel;
}

namespace roundtest {

struct FinishedRound {
    int32_t stage = 1;
    int32_t exp = 0;
    int32_t coin = 0;
    int32_t chips = 0;
    int32_t puzzles = 0;
    int32_t boxes = 0;
    int32_t doubleXp = 0;
    int32_t payout2x = 0;
};

class SummaryTest : public testsupport::StartupTest {
  protected:
    void SetUp() override;

    // The engine's round as it stands when the round screen hands over.
    void FinishRound(const FinishedRound& round);
    // Empties the stack and pushes the summary, as the round's end does.
    void OpenSummary();
    // Both, then frames until the show is over (the way out shows).
    void PlayShow(const FinishedRound& round);
    bingo::SummaryPanel* Summary() const;
    bool Tap(const std::string& path);
    // Whether a line of the engine log since the launch contains the text.
    bool Logged(const std::string& text) const;

    std::vector<std::string> logLines;
};

}  // namespace roundtest
