// The `bingo` program: the game in a window, or a scripted headless run of it.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "app/CommandLine.h"
#include "app/DataFolderSetup.h"
#include "runtime/core/Engine.h"
#include "runtime/headless/HeadlessRunner.h"
#include "runtime/sdl/SdlWindowBackend.h"
#include "shell/GameBoot.h"

namespace {

constexpr int kExitCannotStart = 1;
constexpr int kExitUsage = 2;

int RunHeadless(const bingo::CommandLine& options) {
    std::ifstream script(options.script);
    if (!script) {
        std::cerr << "bingo: the script " << options.script << " cannot be read\n";
        return kExitUsage;
    }
    std::string whyNot;
    auto runner = rt::HeadlessRunner::Create(
        {bingo::ChooseAssetFolder(), &bingo::BootGame, &bingo::DumpState}, &whyNot);
    if (!runner) {
        std::cerr << "bingo: " << whyNot << '\n';
        return kExitCannotStart;
    }
    bingo::AddGameScriptCommands(*runner);
    return runner->RunScript(script, options.script, std::cout, std::cerr);
}

int RunWindow() {
    std::string whyNot;
    auto backend = rt::SdlWindowBackend::Open(settings::kProductName, &whyNot);
    if (!backend) {
        std::cerr << "bingo: " << whyNot << '\n';
        return kExitCannotStart;
    }
    rt::Engine engine(*backend, bingo::ChooseAssetFolder());
    bingo::BootGame(engine);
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
    if (!bingo::OpenDataFolder(bingo::ChooseDataFolder(options->dataDir), &whyNot)) {
        std::cerr << "bingo: " << whyNot << '\n';
        return kExitCannotStart;
    }
    return options->headless ? RunHeadless(*options) : RunWindow();
}
