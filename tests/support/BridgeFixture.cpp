#include "support/BridgeFixture.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "platform/HostChoice.h"
#include "record/RecordManager.h"
#include "runtime/core/AtomicFile.h"
#include "runtime/core/DataFolder.h"
#include "runtime/core/FileOps.h"
#include "runtime/core/Log.h"
#include "runtime/core/PrefStore.h"

namespace testsupport {
namespace {

// The system's calls, counting the renames that put a new save file in place.
class CountingFileOps final : public rt::FileOps {
  public:
    explicit CountingFileOps(std::shared_ptr<int> saves) : saves_(std::move(saves)) {}
    int Rename(const char* from, const char* to) override {
        // Counted before the rename is tried, so a failed one counts too. Only the target's ending
        // matters, whatever its folder.
        if (std::string_view(to).ends_with("GameData.sav")) ++*saves_;
        return rt::FileOps::Rename(from, to);
    }

  private:
    std::shared_ptr<int> saves_;
};

}  // namespace

bool StandInHost::BindClass(const std::string& className) {
    return std::find(classes.begin(), classes.end(), className) != classes.end();
}

bool StandInHost::CallStatic(const std::string& className, const std::string& method,
                             const std::vector<bingo::HostArg>& args) {
    // A class that is not listed refuses the call and leaves no trace in calls, so a test can take
    // a class away to play a host without it.
    if (!BindClass(className)) return false;
    calls.push_back({className, method, args});
    return true;
}

bool StandInHost::CallActivity(const std::string& method, const std::vector<bingo::HostArg>& args) {
    if (!hasActivity) return false;
    calls.push_back({kActivity, method, args});
    return true;
}

// The data travels as a JSON string here, even if its text is itself JSON.
void StandInHost::Send(const std::string& tag, int code, const std::string& data) {
    outgoing.push_back(nlohmann::json{{"tag", tag}, {"code", code}, {"data", data}}.dump());
}

void StandInHost::DeliverMessages(const std::function<void(std::string_view)>& deliver) {
    // The queue is emptied before the first delivery, so a message sent in answer to another waits
    // for the next round and cannot disturb the loop.
    const auto messages = std::exchange(outgoing, {});
    for (const std::string& message : messages) deliver(message);
}

int StandInHost::CallsOf(const std::string& method) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const Call& call) { return call.method == method; }));
}

void BridgeTest::SetUp() {
    EngineTest::SetUp();
    // mkdtemp writes the real name over the XXXXXX, so pattern holds the created folder
    // afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "bingo-bridge-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dataDir = pattern;
    rt::Data().path = dataDir;
    rt::Log::SetSink([this](rt::LogLevel, std::string_view line) { logLines.emplace_back(line); });
    rt::AtomicFile::Instance().SetSyncToDisk(false);
    rt::AtomicFile::Instance().SetFileOps(std::make_shared<CountingFileOps>(saves));
    rt::Prefs().Open(dataDir / "Preferences.json");
    bingo::RecordManager& record = bingo::RecordManager::Instance();
    // Setting up the record may itself save, which is why the counter goes back to zero after
    // these three calls.
    record.Init();
    record.ReadConfig();
    record.ReadRecord();
    *saves = 0;

    auto standIn = std::make_unique<StandInHost>();
    standIn->classes = {settings::kAndroidHostClass, settings::kAndroidBillingClass};
    host = standIn.get();
    bingo::HostChoice::Install(std::move(standIn));
}

void BridgeTest::TearDown() {
    // The engine goes first, while its data folder still exists.
    EngineTest::TearDown();
    std::error_code error;
    std::filesystem::remove_all(dataDir, error);
}

void BridgeTest::SendStoreResult(int code, const std::string& productId) {
    host->Send("googleIap", code, productId);
}

void BridgeTest::SendStoreResult(int code, const std::string& productId,
                                 const std::string& orderId) {
    // Here data is a nested object, not a string as Send would make it.
    const nlohmann::json data{{"productId", productId}, {"orderId", orderId}};
    host->outgoing.push_back(
        nlohmann::json{{"tag", "googleIap"}, {"code", code}, {"data", data}}.dump());
}

void BridgeTest::Run(double seconds) {
    // A started frame is played whole: 0.01 s gives one frame of 1/60 s, and 0 gives none.
    for (double t = 0; t < seconds; t += 1.0 / 60) Frame();
}

bool BridgeTest::Logged(const std::string& text) const {
    for (const auto& line : logLines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

int BridgeTest::SavesOfRecord() const {
    return *saves;
}

}  // namespace testsupport
