// The players of a simulator run, played on worker threads. Each player is independent: a
// registry of its own (record, round, random streams, preference store, log sink), made
// current on the thread that plays it, and its own random stream when the run is seeded. So
// the tallies, kept in player order, are the same whatever the number of threads.
#pragma once

#include <cstdint>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "bingo-sim/SimOptions.h"
#include "bingo-sim/SimTally.h"
#include "sim/RoundSimulator.h"

namespace bingo::sim {

class PlayerPool {
  public:
    // err receives the engine's errors and the warnings outside the rounds, as they happen.
    PlayerPool(const SimOptions& options, const bingo::RoundSimulator::Choice& choice,
               std::ostream& err)
        : options_(options), choice_(choice), err_(err) {}

    // Plays every player on up to options.jobs threads; trace (one player only) gets the
    // trace lines. False when a player's data folder could not be used (FolderError says why);
    // the players not yet started are then left out.
    bool Play(std::ostream* trace);

    // One tally per player, in player order.
    const std::vector<SimTally>& Tallies() const { return tallies_; }
    // Wall time of the whole play.
    double Seconds() const { return seconds_; }
    const std::string& FolderError() const { return folderError_; }
    // Whether a player's record or preferences could not be written back.
    bool WriteBackFailed() const { return writeBackFailed_; }

    // The seed of a player's streams in a run seeded with seed: the player-th word of a
    // splitmix64 stream on it, and the seed itself for the first player, who thus replays
    // what a single player of that seed plays.
    static uint64_t PlayerSeed(uint64_t seed, int32_t player);

  private:
    // Plays one player in a registry of its own; false when its data folder cannot be used.
    bool PlayOne(int32_t player, std::ostream* trace);
    // Writes a line to err, one writer at a time.
    void Report(int32_t player, const std::string& line);

    const SimOptions& options_;
    const bingo::RoundSimulator::Choice choice_;
    std::ostream& err_;
    std::vector<SimTally> tallies_;
    double seconds_ = 0;
    std::mutex mutex_;  // guards err_, folderError_ and writeBackFailed_
    std::string folderError_;
    bool writeBackFailed_ = false;
};

}  // namespace bingo::sim
