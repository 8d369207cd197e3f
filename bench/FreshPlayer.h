// A new player's record and the stage table with nothing on disk, the log silent and the random
// streams seeded: where the planner's and the simulated round's benchmarks start.
#pragma once

#include <cstdint>

#include "common/EngineLog.h"
#include "record/RecordManager.h"
#include "runtime/core/Log.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Registry.h"
#include "tables/CSVManager.h"
#include "tables/RandTools.h"

namespace benchsupport {

inline void FreshPlayer(uint64_t seed) {
    rt::Registry::Global().Reset();
    // The preference store holds its saves, as the simulator's does.
    rt::Prefs().HoldSaves(true);
    rt::Log::SetSink([](rt::LogLevel, std::string_view) {});
    bingo::EngineLog::SetStepLinesEnabled(false);
    bingo::RandTools::UseSeed(seed);
    bingo::CSVManager::Instance().Init();
    bingo::RecordManager::Instance().Init();
}

}  // namespace benchsupport
