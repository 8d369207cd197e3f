// bingo-sim: plays whole rounds headless, as a perfect player would, and reports how they
// went. Exit status 0 on success, 1 when the data folder or the trace cannot be written, 2 for
// bad arguments.
#include <iostream>
#include <string>
#include <vector>

#include "bingo-sim/SimTool.h"

int main(int argc, char** argv) {
    return bingo::sim::SimTool::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                    std::cerr);
}
