/*
 * Sets up a round in a folder of its own and offers random words a test can choose. SetUp opens
 * the preferences and loads the tables before GameManager starts, with the seed fixed in between
 * so that runs repeat. EngineWord works out the word for a wanted result, and ScriptedSource hands
 * it out.
 */
#include "support/EngineFixture.h"

#include <cstdlib>

#include "engine/GameManager.h"
#include "record/RecordManager.h"
#include "runtime/core/AtomicFile.h"
#include "runtime/core/DataFolder.h"
#include "runtime/core/Log.h"
#include "runtime/core/PrefStore.h"
#include "tables/CSVManager.h"
#include "tables/RandTools.h"

namespace enginetest {

void EngineFixture::SetUp() {
    ResetTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "bingo-engine-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dataDir_ = pattern;
    rt::Data().path = dataDir_;
    rt::Log::SetSink([this](rt::LogLevel, std::string_view line) { logLines_.emplace_back(line); });
    // The planner's counters flush the store on every change; the disk wait adds nothing here.
    rt::AtomicFile::Instance().SetSyncToDisk(false);
    rt::Prefs().Open(dataDir_ / "prefs.json");
    bingo::CSVManager::Instance().Init();
    bingo::RecordManager::Instance().Init();
    bingo::RandTools::UseSeed(20240601);
    bingo::GameManager::Instance().Init();
}

void EngineFixture::TearDown() {
    ResetTest::TearDown();
    std::error_code error;
    std::filesystem::remove_all(dataDir_, error);
}

bool EngineFixture::Logged(const std::string& text) const {
    for (const auto& line : logLines_) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

int EngineFixture::CountLogged(const std::string& text) const {
    int count = 0;
    // The whole line has to be equal, where Logged accepts a part of it.
    for (const auto& line : logLines_) count += line == text ? 1 : 0;
    return count;
}

uint32_t ScriptedSource::NextU32() {
    if (!words_.empty()) {
        const uint32_t word = words_.front();
        words_.pop_front();
        return word;
    }
    // Reached once the queue is empty: a 64-bit linear congruential step, whose upper bits are
    // returned because its low bits repeat soonest.
    fallback_ = fallback_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<uint32_t>(fallback_ >> 33);
}

// With span 4, offset 1 owns the words 0x40000000 to 0x7FFFFFFF and gets 0x60000000. A span of 0
// would divide by zero.
uint32_t EngineWord(uint32_t offset, uint32_t span) {
    // The middle of offset's share of the words, well clear of the rejected low remainders.
    return static_cast<uint32_t>(((2 * static_cast<uint64_t>(offset) + 1) << 31) / span);
}

}  // namespace enginetest
