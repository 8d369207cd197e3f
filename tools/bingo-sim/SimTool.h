// bingo-sim as a function, so that its tests run it in-process: plays whole rounds headless,
// as a perfect player would, and reports how they went.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace bingo::sim {

class SimTool {
  public:
    static constexpr int kOk = 0;
    // The data folder or the trace file could not be used or written.
    static constexpr int kCannotWrite = 1;
    static constexpr int kBadArguments = 2;

    // Runs with the arguments (without the program name): the summary goes to out, reasons
    // and engine errors to err. Returns the exit status.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace bingo::sim
