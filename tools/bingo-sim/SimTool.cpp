/*
 * Takes one run from arguments to exit status: parse, check the choice, open the trace, play,
 * report. Bad arguments or an unplayable choice end it before an existing trace file is emptied.
 * Once the rounds are played, a failed write only changes the status, so the summary is still
 * printed.
 */
#include "bingo-sim/SimTool.h"

#include <fstream>

#include "bingo-sim/PlayerPool.h"
#include "bingo-sim/SimOptions.h"
#include "bingo-sim/SimSummary.h"
#include "runtime/core/Registry.h"
#include "sim/RoundSimulator.h"
#include "tables/CSVManager.h"

namespace bingo::sim {
namespace {

// Why the choice cannot be played, or "" (RoundSimulator::Validate on tables of its own, so
// the caller's instances stay as they are).
std::string ValidateChoice(RoundSimulator::Choice& choice) {
    // Declared before the scope that refers to it, so it is destroyed after it. The scope must
    // also be in place before Init, or the tables would load into the caller's instances.
    rt::Registry tables;
    const rt::Registry::Scope scope(tables);
    CSVManager::Instance().Init();
    return RoundSimulator::Validate(choice);
}

}  // namespace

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

    RoundSimulator::Choice choice{options->stage, options->bet, options->cards};
    // Passed by non-const reference and handed on to the pool, so any change validation makes to
    // it is what gets played.
    whyNot = ValidateChoice(choice);
    if (!whyNot.empty()) {
        err << "bingo-sim: " << whyNot << "\n";
        return kBadArguments;
    }

    std::ofstream traceFile;
    if (!options->traceFile.empty()) {
        traceFile.open(options->traceFile, std::ios::trunc);
        if (!traceFile) {
            err << "bingo-sim: cannot write the trace file " << options->traceFile.string() << "\n";
            return kCannotWrite;
        }
    }

    PlayerPool players(*options, choice, err);
    if (!players.Play(traceFile.is_open() ? &traceFile : nullptr)) {
        err << "bingo-sim: " << players.FolderError() << "\n";
        return kCannotWrite;
    }
    int status = kOk;
    if (traceFile.is_open()) {
        // Closing flushes what is still buffered, so a full disk may show only now; testing the
        // stream before this would miss it.
        traceFile.close();
        if (!traceFile) {
            err << "bingo-sim: the trace file was not written completely\n";
            status = kCannotWrite;
        }
    }

    const SimSummary summary(players.Tallies(), players.Seconds());
    if (options->json) {
        out << summary.Json().dump() << "\n";
    } else {
        out << summary.Text();
    }
    if (players.WriteBackFailed()) {
        err << "bingo-sim: " << (options->players > 1 ? "a" : "the")
            << " player's record could not be written back\n";
        status = kCannotWrite;
    }
    return status;
}

}  // namespace bingo::sim
