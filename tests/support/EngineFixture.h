// A fresh round in a temporary data folder: empty registry, preference store on "prefs.json",
// stage table loaded, both random streams seeded, log lines kept for checks.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ResetTest.h"
#include "tables/IRandomSource.h"

namespace enginetest {

class EngineFixture : public testsupport::ResetTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Whether a logged line contains the text.
    bool Logged(const std::string& text) const;
    // How many logged lines equal the text exactly.
    int CountLogged(const std::string& text) const;

    std::filesystem::path dataDir_;
    std::vector<std::string> logLines_;
};

// A stream that hands out the queued words first, then a seeded sequence.
class ScriptedSource final : public bingo::IRandomSource {
  public:
    explicit ScriptedSource(std::deque<uint32_t> words) : words_(std::move(words)) {}
    uint32_t NextU32() override;

  private:
    std::deque<uint32_t> words_;
    uint64_t fallback_ = 0x1234567;
};

// The word that makes the engine's range of the given span yield offset (0 <= offset < span).
uint32_t EngineWord(uint32_t offset, uint32_t span);

}  // namespace enginetest
