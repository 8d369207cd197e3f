// The command line of bingo-sim.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bingo::sim {

struct SimOptions {
    int64_t rounds = 1000;
    int32_t cards = 4;
    int32_t stage = 1;
    int32_t bet = 0;                // 0: the stage's default
    std::filesystem::path dataDir;  // empty: a new player in a temporary folder
    std::optional<uint64_t> seed;
    std::filesystem::path traceFile;
    bool json = false;
    bool help = false;
};

// Parses the arguments (without the program name); nullopt with the reason when they are bad.
std::optional<SimOptions> ParseOptions(const std::vector<std::string>& args, std::string* whyNot);

// The usage text.
std::string Usage();

}  // namespace bingo::sim
