#include "bingo-sim/SimTool.h"

#include <fstream>

#include "bingo-sim/PlayerFolder.h"
#include "bingo-sim/SimOptions.h"
#include "bingo-sim/SimRun.h"
#include "engine/CSVManager.h"
#include "engine/EngineLog.h"
#include "engine/RandTools.h"
#include "runtime/core/Log.h"
#include "sim/RoundSimulator.h"

namespace bingo::sim {

int SimTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string whyNot;
    const std::optional<SimOptions> options = ParseOptions(args, &whyNot);
    if (!options) {
        err << "bingo-sim: " << whyNot << "\n" << Usage();
        return kBadArguments;
    }
    if (options->help) {
        out << Usage();
        return kOk;
    }

    // The engine's step lines are not even made; warnings go to the run, errors to err.
    EngineLog::SetStepLinesEnabled(false);
    SimRun* run = nullptr;
    rt::Log::SetSink([&run, &err](rt::LogLevel level, std::string_view line) {
        if (level == rt::LogLevel::Info) return;
        if (level == rt::LogLevel::Warning && run) {
            run->NoteWarning(std::string(line));
            return;
        }
        err << (level == rt::LogLevel::Error ? "error: " : "warning: ") << line << "\n";
    });

    if (options->seed) {
        RandTools::UseSeed(*options->seed);
    } else {
        RandTools::UseRealSources();
    }

    CSVManager::Instance().Init();
    RoundSimulator::Choice choice{options->stage, options->bet, options->cards};
    whyNot = RoundSimulator::Validate(choice);
    if (!whyNot.empty()) {
        err << "bingo-sim: " << whyNot << "\n";
        return kBadArguments;
    }
    PlayerFolder folder;
    if (!folder.Open(options->dataDir, &whyNot)) {
        err << "bingo-sim: " << whyNot << "\n";
        return kCannotWrite;
    }

    std::ofstream traceFile;
    if (!options->traceFile.empty()) {
        traceFile.open(options->traceFile, std::ios::trunc);
        if (!traceFile) {
            err << "bingo-sim: cannot write the trace file " << options->traceFile.string() << "\n";
            return kCannotWrite;
        }
    }

    SimRun simulation(*options, choice);
    run = &simulation;
    simulation.Play(traceFile.is_open() ? &traceFile : nullptr);
    run = nullptr;
    int status = kOk;
    if (traceFile.is_open()) {
        traceFile.close();
        if (!traceFile) {
            err << "bingo-sim: the trace file was not written completely\n";
            status = kCannotWrite;
        }
    }

    if (options->json) {
        out << simulation.Summary().dump() << "\n";
    } else {
        out << simulation.Text();
    }
    if (!folder.Close()) {
        err << "bingo-sim: the player's record could not be written back\n";
        status = kCannotWrite;
    }
    return status;
}

}  // namespace bingo::sim
