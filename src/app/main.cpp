// The `bingo` program: the game in a window, or a scripted headless run of it.
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "app/CommandLine.h"
#include "app/DataFolderSetup.h"
#include "app/DumpRequests.h"
#include "lobby/GameBoot.h"
#include "runtime/core/Engine.h"
#include "runtime/core/RegularFile.h"
#include "runtime/headless/HeadlessRunner.h"
#include "runtime/sdl/SdlWindowBackend.h"
#include "runtime/ui/TappablePaths.h"

namespace {

constexpr int kExitCannotStart = 1;
constexpr int kExitUsage = 2;
// A script is a text of commands; anything near this size is a mistake.
constexpr size_t kMaxScriptBytes = 64u << 20;

// The script's commands, read before anything else happens: a script that cannot be read
// leaves no trace. Nothing for a live script, which is read as it plays.
std::optional<std::string> ReadScript(const bingo::CommandLine& options, std::string* whyNot) {
    if (options.script == bingo::kLiveScript) return std::string();
    auto text = rt::RegularFile::Read(options.script, kMaxScriptBytes, whyNot);
    if (!text) *whyNot = "the script " + options.script + " " + *whyNot;
    return text;
}

int RunHeadless(const bingo::CommandLine& options, const std::string& scriptText) {
    std::string whyNot;
    auto runner = rt::HeadlessRunner::Create(
        {bingo::ChooseAssetFolder(), &bingo::BootGame, &bingo::DumpState}, &whyNot);
    if (!runner) {
        std::cerr << "bingo: " << whyNot << '\n';
        return kExitCannotStart;
    }
    bingo::AddGameScriptCommands(*runner);
    if (options.script == bingo::kLiveScript) {
        return runner->RunLiveScript(std::cin, "<stdin>", std::cout, std::cerr);
    }
    std::istringstream script(scriptText);
    return runner->RunScript(script, options.script, std::cout, std::cerr);
}

int RunWindow(const bingo::CommandLine& options) {
    std::string whyNot;
    auto backend = rt::SdlWindowBackend::Open(settings::kProductName, &whyNot);
    if (!backend) {
        std::cerr << "bingo: " << whyNot << '\n';
        return kExitCannotStart;
    }
    // Outlives the engine, whose frame hook reads it.
    std::optional<bingo::DumpRequests> requests;
    rt::Engine engine(*backend, bingo::ChooseAssetFolder());
    bingo::BootGame(engine);
    if (options.dumpOnRequest) {
        requests.emplace([&engine] {
            nlohmann::json state = bingo::DumpState();
            state["tappable"] = rt::TappablePaths(engine);
            return state;
        });
        engine.AddFrameHook([&requests] { requests->Poll(std::cout, std::cerr); });
    }
    backend->Run(engine);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string whyNot;
    const auto options =
        bingo::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), &whyNot);
    if (!options) {
        std::cerr << "bingo: " << whyNot << "\n\n" << bingo::Usage();
        return kExitUsage;
    }
    if (options->help) {
        std::cout << bingo::Usage();
        return 0;
    }
    std::optional<std::string> script;
    if (options->headless) {
        script = ReadScript(*options, &whyNot);
        if (!script) {
            std::cerr << "bingo: " << whyNot << '\n';
            return kExitUsage;
        }
    }
    if (!bingo::OpenDataFolder(bingo::ChooseDataFolder(options->dataDir), &whyNot)) {
        std::cerr << "bingo: " << whyNot << '\n';
        return kExitCannotStart;
    }
    return options->headless ? RunHeadless(*options, *script) : RunWindow(*options);
}
