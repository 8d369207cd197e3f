// bingo-save: reads, writes and checks the game's save files for support and testing.
#include <iostream>
#include <string>
#include <vector>

#include "record/SaveFileTool.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return bingo::SaveFileTool::Run(args, std::cout, std::cerr);
}
