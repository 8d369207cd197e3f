/*
 * Pins down how messages reach their listeners: by type, in the order of registration, and
 * synchronously inside SendMessage. Handlers made by the fixture append their name to a shared
 * list, so comparing that list checks both who was called and in what order. The harder cases
 * change the listeners, send again or throw in the middle of a delivery. Tests reuse the type "T"
 * and expect exact results, so each relies on starting without listeners.
 */
#include "common/MessageCenter.h"

#include <string>
#include <vector>

#include "runtime/core/Log.h"
#include "support/ResetTest.h"

namespace {

using bingo::DelMessageDelivery;
using bingo::KeyValuesUpdate;
using bingo::MessageCenter;

class MessageCenterTest : public testsupport::ResetTest {
  protected:
    std::vector<std::string> calls;
    // The name is captured by value because the handler outlives the call. Keep the returned
    // handler in a variable if it is to be removed later, since removal is given that same
    // handler.
    DelMessageDelivery Recorder(const std::string& name) {
        return DelMessageDelivery([this, name](const KeyValuesUpdate&) { calls.push_back(name); });
    }
    static KeyValuesUpdate Kv() { return KeyValuesUpdate("k", std::string()); }
};

TEST_F(MessageCenterTest, MessagesToUnknownOrEmptiedTypesAreDropped) {
    MessageCenter::SendMessage("Nobody", Kv());
    auto a = Recorder("a");
    MessageCenter::AddMsgListener("T", a);
    MessageCenter::RemoveMsgListener("T", a);
    MessageCenter::SendMessage("T", Kv());
    EXPECT_TRUE(calls.empty());
    // Removing the last handler empties the type's list but keeps its entry, so HasEntry does not
    // tell whether anyone listens; HasListeners does.
    EXPECT_TRUE(MessageCenter::HasEntry("T"));
}

TEST_F(MessageCenterTest, HandlerAddedTwiceIsCalledTwiceAndNeedsTwoRemovals) {
    auto a = Recorder("a");
    MessageCenter::AddMsgListener("T", a);
    MessageCenter::AddMsgListener("T", a);
    MessageCenter::SendMessage("T", Kv());
    // One removal takes away one registration: the sends make two calls, then one, then none,
    // three in all.
    MessageCenter::RemoveMsgListener("T", a);
    MessageCenter::SendMessage("T", Kv());
    MessageCenter::RemoveMsgListener("T", a);
    MessageCenter::SendMessage("T", Kv());
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "a"}));
}

TEST_F(MessageCenterTest, DeliveryUsesTheListAsItWasWhenSendingStarted) {
    auto later = Recorder("later");
    auto added = Recorder("added");
    DelMessageDelivery first([&](const KeyValuesUpdate&) {
        calls.push_back("first");
        // Both changes happen while "T" is being delivered. The running delivery still calls
        // "later", though removed, and skips "added"; only the next send sees the new list.
        MessageCenter::RemoveMsgListener("T", later);
        MessageCenter::AddMsgListener("T", added);
    });
    MessageCenter::AddMsgListener("T", first);
    MessageCenter::AddMsgListener("T", later);
    MessageCenter::SendMessage("T", Kv());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "later"}));
    calls.clear();
    MessageCenter::RemoveMsgListener("T", first);
    MessageCenter::SendMessage("T", Kv());
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST_F(MessageCenterTest, NestedSendIsDeliveredCompletelyBeforeTheOuterGoesOn) {
    DelMessageDelivery outer([&](const KeyValuesUpdate&) {
        calls.push_back("outer");
        MessageCenter::SendMessage("Inner", Kv());
    });
    MessageCenter::AddMsgListener("Outer", outer);
    // The temporary handler is gone after this line, so the centre has to keep its own copy.
    MessageCenter::AddMsgListener("Inner", Recorder("inner"));
    MessageCenter::AddMsgListener("Outer", Recorder("outer2"));
    MessageCenter::SendMessage("Outer", Kv());
    // "inner" stands between the two outer handlers because a nested send is not queued until the
    // outer one ends.
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner", "outer2"}));
}

TEST_F(MessageCenterTest, AFailingHandlerStopsTheDeliveryAndReachesTheSender) {
    DelMessageDelivery failing([](const KeyValuesUpdate&) { throw std::runtime_error("boom"); });
    MessageCenter::AddMsgListener("T", failing);
    MessageCenter::AddMsgListener("T", Recorder("after"));
    EXPECT_THROW(MessageCenter::SendMessage("T", Kv()), std::runtime_error);
    // "after" is registered behind the failing handler and is never reached.
    EXPECT_TRUE(calls.empty());
    // The exception unregisters nobody, so a later send would meet the failing handler again.
    EXPECT_EQ(MessageCenter::ListenerCount("T"), 2u);
}

TEST_F(MessageCenterTest, WhetherAnyoneListensFollowsTheListeners) {
    // Types of the same length and end letters share their quick test; the lists decide.
    EXPECT_FALSE(MessageCenter::HasListeners("GotAward"));
    auto a = Recorder("a");
    MessageCenter::AddMsgListener("GotAward", a);
    EXPECT_TRUE(MessageCenter::HasListeners("GotAward"));
    // Both types have eight characters, start with G and end with d, so the quick test alone would
    // answer yes here.
    EXPECT_FALSE(MessageCenter::HasListeners("GetAward")) << "another type, same quick test";
    EXPECT_FALSE(MessageCenter::HasListeners("CheckBingo"));
    auto b = Recorder("b");
    MessageCenter::AddMsgListener("GetAward", b);
    MessageCenter::RemoveMsgListener("GotAward", a);
    EXPECT_FALSE(MessageCenter::HasListeners("GotAward"));
    EXPECT_TRUE(MessageCenter::HasListeners("GetAward"));
    MessageCenter::SendMessage("GetAward", Kv());
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
    MessageCenter::RemoveAllMsgListener();
    EXPECT_FALSE(MessageCenter::HasListeners("GetAward"));
    // Registering must work again after everything was removed, including the quick test's record
    // for this type.
    MessageCenter::AddMsgListener("GotAward", a);
    MessageCenter::SendMessage("GotAward", Kv());
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
}

TEST_F(MessageCenterTest, AnEmptyHandlerIsRefusedWithALogLine) {
    std::vector<std::string> logged;
    rt::Log::SetSink([&](rt::LogLevel, std::string_view line) { logged.emplace_back(line); });
    MessageCenter::AddMsgListener("T", Recorder("a"));
    MessageCenter::AddMsgListener("T", DelMessageDelivery());
    // Covers the second way to be empty: a handler built from an empty function, beside the
    // default-made one above. Each is refused with its own log line, which makes two.
    MessageCenter::AddMsgListener("T", DelMessageDelivery(DelMessageDelivery::Function()));
    MessageCenter::SendMessage("T", Kv());
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    EXPECT_EQ(MessageCenter::ListenerCount("T"), 1u);
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("empty handler"), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("\"T\""), std::string::npos) << logged[0];
}

}  // namespace
