// The tutorial's files as outside input: the progress line, the step files and the names of
// the files that follow, with the guide's own files in the assets read as the game reads them.
#include "shell/guide/GuideFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell/guide/GuideFuzzTargets.h"
#include "support/FuzzCorpus.h"

namespace {

using bingo::GuideFile;
using bingo::GuideProgressLine;
using bingo::GuideStep;

// Two kinds of bad input are kept apart: a line that is missing, blank or short of fields gives no
// progress at all, while a full line with a bad value gives progress marked finished.
TEST(GuideFile, TheProgressLineGivesFileLineAndFinishedOrTheReasonItIsOff) {
    struct Case {
        std::optional<std::string> text;
        std::optional<GuideProgressLine> progress;
        std::string logged;  // part of the log line; empty: none
    };
    // The accepted rows show how lenient the reader is: spaces around a field, a plus sign, either
    // letter case, extra fields and further lines all pass. In the rejected rows the file name is
    // kept and the line falls back to 0.
    const Case cases[] = {
        {std::nullopt, std::nullopt, "@@@ load guideProcess Error 1"},
        {"", std::nullopt, "@@@ load guideProcess Error 2"},
        {" \r\n", std::nullopt, "@@@ load guideProcess Error 2"},
        {"GuideStep1,0", std::nullopt, "@@@ load guideProcess Error 3"},
        {"GuideStep1,0,False", GuideProgressLine{"GuideStep1", 0, false}, ""},
        {"GuideStep2, 3 ,true\r\n", GuideProgressLine{"GuideStep2", 3, true}, ""},
        {"GuideStep1,+4,FALSE,more", GuideProgressLine{"GuideStep1", 4, false}, ""},
        {"GuideStep1,0,False\nGuideStep9,9,True", GuideProgressLine{"GuideStep1", 0, false}, ""},
        // Bad values: the tutorial is finished, with a log line.
        {"GuideStep,0,False", GuideProgressLine{"GuideStep", 0, true}, "does not end"},
        {",0,False", GuideProgressLine{"", 0, true}, "does not end"},
        {"GuideStep1,-1,False", GuideProgressLine{"GuideStep1", 0, true}, "whole number"},
        {"GuideStep1,two,False", GuideProgressLine{"GuideStep1", 0, true}, "whole number"},
        {"GuideStep1,99999999999,False", GuideProgressLine{"GuideStep1", 0, true}, "whole number"},
        {"GuideStep1,1.5,False", GuideProgressLine{"GuideStep1", 0, true}, "whole number"},
        {"GuideStep1,0,yes", GuideProgressLine{"GuideStep1", 0, true}, "neither True nor False"},
    };
    for (const Case& c : cases) {
        const std::string shown = c.text ? "\"" + *c.text + "\"" : "(missing)";
        const GuideFile::ProgressReading reading = GuideFile::ReadProgress(c.text);
        EXPECT_EQ(reading.progress, c.progress) << shown;
        // An empty fragment needs its own branch, because find("") succeeds in any string and
        // would let an unexpected log line through.
        if (c.logged.empty()) {
            EXPECT_EQ(reading.logLine, "") << shown;
        } else {
            EXPECT_NE(reading.logLine.find(c.logged), std::string::npos)
                << shown << " logs " << reading.logLine;
        }
    }
    // The written form has no spaces and a capital True, which the reader above accepts.
    EXPECT_EQ(GuideFile::WriteProgress({"GuideStep2", 0, true}), "GuideStep2,0,True");
}

TEST(GuideFile, StepFilesHoldOnePathALineWithOptionalWords) {
    // Each line is split at the bar and both parts are trimmed. "  A/B  " has no bar and "C/D|"
    // nothing after it, so both get empty words; the blank line, "|" and "|only words" have no
    // path and give no step.
    const auto steps = GuideFile::ReadSteps(
        "UIRootNormal/LobbyPanel(Clone)/Play | Tap to play!\r\n\r\n  A/B  \r\nC/D|\n|only words\n");
    const std::vector<GuideStep> expected = {
        {"UIRootNormal/LobbyPanel(Clone)/Play", "Tap to play!"}, {"A/B", ""}, {"C/D", ""}};
    EXPECT_EQ(steps, expected);
    EXPECT_TRUE(GuideFile::ReadSteps("").empty());
    EXPECT_TRUE(GuideFile::ReadSteps("\r\n\r\n").empty());
}

TEST(GuideFile, TheNextFileHasTheNumberAfterTheLastDigit) {
    EXPECT_EQ(GuideFile::NextFileName("GuideStep1"), "GuideStep2");
    // The number may grow by a digit: 9 becomes 10, not 0.
    EXPECT_EQ(GuideFile::NextFileName("GuideStep9"), "GuideStep10");
    EXPECT_EQ(GuideFile::NextFileName("7"), "8");
    // A name without a digit at its end has no successor, which is how a chain of files can end
    // without a lookup on disk.
    EXPECT_EQ(GuideFile::NextFileName("GuideStep"), std::nullopt);
    EXPECT_EQ(GuideFile::NextFileName(""), std::nullopt);
}

TEST(GuideFile, TheGamesOwnGuideFilesRead) {
    const std::filesystem::path folder =
        std::filesystem::path(BINGO_SOURCE_DIR) / "assets" / "GuideFile";
    const auto read = [&](const std::string& name) {
        // Binary mode hands the reader the line endings exactly as they are stored.
        std::ifstream in(folder / (name + ".txt"), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const GuideFile::ProgressReading start = GuideFile::ReadProgress(read("GuideProgress"));
    ASSERT_TRUE(start.progress) << start.logLine;
    EXPECT_EQ(*start.progress, (GuideProgressLine{"GuideStep1", 0, false}));
    std::string file = start.progress->file;
    int files = 0;
    // Follows the chain GuideStep1, GuideStep2 and so on until a file does not exist. Each name
    // ends in a digit, as the check above fixed the first one, so NextFileName has a value to
    // dereference.
    while (std::filesystem::exists(folder / (file + ".txt"))) {
        const auto steps = GuideFile::ReadSteps(read(file));
        EXPECT_FALSE(steps.empty()) << file;
        // The format allows a step without words, but the game's own steps must each have some.
        for (const GuideStep& step : steps) EXPECT_FALSE(step.words.empty()) << step.path;
        ++files;
        file = *GuideFile::NextFileName(file);
    }
    // The loop runs zero times if the first file is absent, and only this count would then fail
    // the test.
    EXPECT_GE(files, 1);
}

TEST(GuideFuzzCorpus, EveryKeptInputRunsCleanly) {
    // Requiring more than zero makes a corpus that replays nothing fail instead of passing
    // unnoticed.
    EXPECT_GT(testsupport::ReplayCorpus("guide_progress", bingo::GuideFuzzTargets::Progress), 0u);
    EXPECT_GT(testsupport::ReplayCorpus("guide_steps", bingo::GuideFuzzTargets::Steps), 0u);
}

}  // namespace
