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
    int32_t bet = 0;  // 0: the stage's default
    int32_t players = 1;
    int32_t jobs = 1;
    // Empty: every player is new and kept in memory only. With one player the folder holds
    // its record; with several, one folder per player inside it (PlayerDir).
    std::filesystem::path dataDir;
    std::optional<uint64_t> seed;
    std::filesystem::path traceFile;
    bool json = false;
    bool help = false;
};

// The data folder of the player (0 for the first), or empty when the players live in memory.
std::filesystem::path PlayerDir(const SimOptions& options, int32_t player);

// Parses the arguments (without the program name); nullopt with the reason when they are bad.
std::optional<SimOptions> ParseOptions(const std::vector<std::string>& args, std::string* whyNot);

// The usage text.
std::string Usage();

}  // namespace bingo::sim
