/*
 * Stores a finished round's winnings in the engine, empties the panel stack and pushes the
 * summary, then lets tests find, tap and wait for it. PlayShow chains FinishRound, OpenSummary and
 * the wait for the show's end; tests that check what is paid on opening call the first two
 * themselves. SetUp must have reached the lobby before these run.
 */
#include "round/SummaryFixture.h"

#include "engine/GameManager.h"
#include "round/SummaryPanel.h"
#include "runtime/core/Log.h"
#include "shell/UIManager.h"

namespace roundtest {

void SummaryTest::SetUp() {
    StartupTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(LaunchToLobby());
    // Added after the launch, so Logged does not search the launch's own lines.
    rt::Log::AddObserver(
        [this](rt::LogLevel, std::string_view line) { logLines.emplace_back(line); });
}

void SummaryTest::FinishRound(const FinishedRound& finished) {
    bingo::GameManager& round = bingo::GameManager::Instance();
    // Reset runs before the setters, so it cannot wipe what they store.
    round.Reset();
    round.PushData_SelectStage(finished.stage);
    round.SetGotExp(finished.exp);
    round.SetGotCoin(finished.coin);
    round.SetGotChips(finished.chips);
    round.SetGotPuzzles(finished.puzzles);
    round.SetGotBox(finished.boxes);
    round.GotDoubleXp = finished.doubleXp;
    round.Got2xPayout = finished.payout2x;
}

void SummaryTest::OpenSummary() {
    bingo::UIManager::Instance().CleanPanel();
    bingo::UIManager::Instance().PushPanel(bingo::UIPanelType::Summary);
}

void SummaryTest::PlayShow(const FinishedRound& round) {
    FinishRound(round);
    OpenSummary();
    ASSERT_NE(Summary(), nullptr);
    ASSERT_TRUE(RunUntil([this] { return Summary()->AnimOver(); }, 12.0));
}

bool SummaryTest::Logged(const std::string& text) const {
    for (const auto& line : logLines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

bingo::SummaryPanel* SummaryTest::Summary() const {
    // Null when the panel is missing or of another class.
    return dynamic_cast<bingo::SummaryPanel*>(
        bingo::UIManager::Instance().FindPanel(bingo::UIPanelType::Summary));
}

bool SummaryTest::Tap(const std::string& path) {
    std::string whyNot;
    const bool tapped = runner->Tap(path, &whyNot);
    EXPECT_TRUE(tapped) << whyNot;
    return tapped;
}

}  // namespace roundtest
