// A test of the real program's scripted runs: a fresh folder named after the test (removed at
// its end) with the program's data folder in it, scripts written there and played to their end.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace e2etest {

class ScriptedProgramTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path data() const { return dir_ / "data"; }
    // The program's arguments for a headless run of the script (written to the folder).
    std::vector<std::string> Arguments(const std::string& script);
    // Plays the script to its end: the exit status (-1 when killed) and the dump lines.
    std::pair<int, std::vector<nlohmann::json>> Run(const std::string& script);
    // What the last run wrote to its standard error.
    std::string StdErr() const;

    std::filesystem::path dir_;
};

}  // namespace e2etest
