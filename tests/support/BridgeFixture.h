// The host bridge on a running engine with a stand-in host that records every static call and
// sends the messages a test gives it; a temporary data folder with the record read, the saves
// of the save file counted, and log lines kept.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/IHost.h"
#include "support/EngineTest.h"

namespace testsupport {

class StandInHost final : public bingo::IHost {
  public:
    struct Call {
        std::string className;
        std::string method;
        std::vector<bingo::HostArg> args;
    };

    bool BindClass(const std::string& className) override;
    bool CallStatic(const std::string& className, const std::string& method,
                    const std::vector<bingo::HostArg>& args) override;
    // Recorded as calls of the class kActivity.
    bool CallActivity(const std::string& method, const std::vector<bingo::HostArg>& args) override;
    void DeliverMessages(const std::function<void(std::string_view)>& deliver) override;

    static constexpr const char* kActivity = "activity";

    // The classes the host offers (the bridge class and the billing plug-in by default).
    std::vector<std::string> classes;
    // Whether the host has a current activity.
    bool hasActivity = true;
    std::vector<Call> calls;
    // Messages delivered at the next frame.
    std::vector<std::string> outgoing;

    // How many calls of the method were made.
    int CallsOf(const std::string& method) const;
    // A message of the host, delivered at the next frame.
    void Send(const std::string& tag, int code, const std::string& data);
};

class BridgeTest : public EngineTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A googleIap message of the billing plug-in, delivered at the next frame: a bare product
    // id (an older plug-in), or the product with its order.
    void SendStoreResult(int code, const std::string& productId);
    void SendStoreResult(int code, const std::string& productId, const std::string& orderId);
    // Frames for `seconds` of time.
    void Run(double seconds);
    bool Logged(const std::string& text) const;
    // Writes of the save file since the test began.
    int SavesOfRecord() const;

    StandInHost* host = nullptr;
    std::filesystem::path dataDir;
    std::vector<std::string> logLines;
    std::shared_ptr<int> saves = std::make_shared<int>(0);
};

}  // namespace testsupport
