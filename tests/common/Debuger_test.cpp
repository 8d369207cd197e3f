/*
 * Checks the debug logger by catching what reaches the log: the fixture installs a sink that
 * stores level and text, and the tests compare the stored lines exactly, order included. Logging
 * starts switched off, so tests that expect output switch it on first.
 */
#include <string>
#include <utility>
#include <vector>

#include "common/Debuger.h"
#include "runtime/core/Log.h"
#include "support/ResetTest.h"

namespace {

using bingo::Debuger;
using Entry = std::pair<rt::LogLevel, std::string>;

class DebugerTest : public testsupport::ResetTest {
  protected:
    void SetUp() override {
        ResetTest::SetUp();
        rt::Log::SetSink([this](rt::LogLevel level, std::string_view line) {
            // The line arrives as a view, so it is copied into a string that stays valid after the
            // sink returns.
            lines.emplace_back(level, std::string(line));
        });
    }
    std::vector<Entry> lines;
};

TEST_F(DebugerTest, IsSilentUntilSwitchedOn) {
    EXPECT_FALSE(Debuger::DebugEnable());
    Debuger::Log("a");
    Debuger::LogError("b");
    Debuger::Log("c", rt::Color::Green());
    EXPECT_TRUE(lines.empty());

    Debuger::SetDebugEnable(true);
    Debuger::Log("a");
    Debuger::LogError("b");
    EXPECT_EQ(lines, (std::vector<Entry>{{rt::LogLevel::Info, "a"}, {rt::LogLevel::Error, "b"}}));
}

TEST_F(DebugerTest, WrapsOnlyTheEnginesGreenYellowAndRed) {
    Debuger::SetDebugEnable(true);
    Debuger::Log("go", rt::Color::Green());
    Debuger::Log("careful", rt::Color::Yellow());
    Debuger::Log("stop", rt::Color::Red());
    Debuger::Log("plain", rt::Color::White());
    // A green of 0.9 is near the engine's green but not equal to it, so the text must come out
    // without a tag rather than with the closest colour.
    Debuger::Log("almost", rt::Color{0, 0.9f, 0, 1});
    EXPECT_EQ(lines, (std::vector<Entry>{{rt::LogLevel::Info, "<color=green>go</color>"},
                                         {rt::LogLevel::Info, "<color=yellow>careful</color>"},
                                         {rt::LogLevel::Info, "<color=red>stop</color>"},
                                         {rt::LogLevel::Info, "plain"},
                                         {rt::LogLevel::Info, "almost"}}));
}

TEST_F(DebugerTest, TheSwitchIsForgottenByAReset) {
    Debuger::SetDebugEnable(true);
    // The switch must fall back to off with the registry, so one test's setting cannot leak into
    // the next.
    rt::Registry::Global().Reset();
    EXPECT_FALSE(Debuger::DebugEnable());
}

}  // namespace
