// bingo-sim: plays whole rounds headless, as a perfect player would, and reports how they
// went. Exit status 0 on success, 1 when the data folder cannot be used or written, 2 for bad
// arguments.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "PlayerFolder.h"
#include "SimOptions.h"
#include "SimRun.h"
#include "engine/CSVManager.h"
#include "engine/RandTools.h"
#include "engine/RoundSimulator.h"
#include "runtime/core/Log.h"

int main(int argc, char** argv) {
    using namespace bingosim;
    std::string whyNot;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::optional<SimOptions> options = ParseOptions(args, &whyNot);
    if (!options) {
        std::cerr << "bingo-sim: " << whyNot << "\n" << Usage();
        return 2;
    }
    if (options->help) {
        std::cout << Usage();
        return 0;
    }

    // Info lines of the engine are dropped; warnings go to the run, errors to standard error.
    SimRun* run = nullptr;
    rt::Log::SetSink([&run](rt::LogLevel level, std::string_view line) {
        if (level == rt::LogLevel::Info || line == PlayerFolder::kHeldSaveLine) return;
        if (level == rt::LogLevel::Warning && run) {
            run->NoteWarning(std::string(line));
            return;
        }
        std::cerr << (level == rt::LogLevel::Error ? "error: " : "warning: ") << line << "\n";
    });

    if (options->seed) {
        bingo::RandTools::UseSeed(*options->seed);
    } else {
        bingo::RandTools::UseRealSources();
    }

    bingo::CSVManager::Instance().Init();
    bingo::RoundSimulator::Choice choice{options->stage, options->bet, options->cards};
    whyNot = bingo::RoundSimulator::Validate(choice);
    if (!whyNot.empty()) {
        std::cerr << "bingo-sim: " << whyNot << "\n";
        return 2;
    }
    PlayerFolder folder;
    if (!folder.Open(options->dataDir, &whyNot)) {
        std::cerr << "bingo-sim: " << whyNot << "\n";
        return 1;
    }

    std::ofstream traceFile;
    if (!options->traceFile.empty()) {
        traceFile.open(options->traceFile, std::ios::trunc);
        if (!traceFile) {
            std::cerr << "bingo-sim: cannot write the trace file " << options->traceFile << "\n";
            return 1;
        }
    }

    SimRun simulation(*options, choice);
    run = &simulation;
    simulation.Play(traceFile.is_open() ? &traceFile : nullptr);
    run = nullptr;
    if (traceFile.is_open()) {
        traceFile.close();
        if (!traceFile) std::cerr << "bingo-sim: the trace file was not written completely\n";
    }

    if (options->json) {
        std::cout << simulation.Summary().dump() << "\n";
    } else {
        std::cout << simulation.Text();
    }
    if (!folder.Close()) {
        std::cerr << "bingo-sim: the player's record could not be written back\n";
        return 1;
    }
    return 0;
}
