// The game's one publish-and-subscribe bus. Delivery is synchronous and in the order listeners
// were added; each delivery walks a snapshot of the list, so listeners added or removed by a
// handler take effect from the next message on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/KeyValuesUpdate.h"

namespace bingo {

// A handler with an identity: copies compare equal, two separately made handlers never do.
// A listener makes its handler once, keeps it in a field and passes it to add and remove.
class DelMessageDelivery {
  public:
    using Function = std::function<void(const KeyValuesUpdate&)>;

    DelMessageDelivery() = default;
    explicit DelMessageDelivery(Function function);

    void operator()(const KeyValuesUpdate& kv) const { (*function_)(kv); }
    bool operator==(const DelMessageDelivery& other) const { return id_ == other.id_; }
    // False for a handler made of nothing (default or from an empty function).
    explicit operator bool() const { return function_ && *function_; }

  private:
    std::shared_ptr<const Function> function_;
    uint64_t id_ = 0;
};

class MessageCenter {
  public:
    // Appends the handler to the type's list; an empty handler is refused with a log line.
    static void AddMsgListener(const std::string& messageType, const DelMessageDelivery& handler);
    static void RemoveMsgListener(const std::string& messageType,
                                  const DelMessageDelivery& handler);
    static void RemoveAllMsgListener();
    static void SendMessage(const std::string& messageType, const KeyValuesUpdate& kv);

    // Number of handlers registered for a type (0 without an entry); for checks and tests.
    static size_t ListenerCount(const std::string& messageType);
    static bool HasEntry(const std::string& messageType);

  private:
    using HandlerList = std::vector<DelMessageDelivery>;
    // Lists are shared so that a delivery can hold its snapshot while handlers change the map.
    std::unordered_map<std::string, std::shared_ptr<HandlerList>> dicMessages_;
    uint64_t nextHandlerId_ = 1;

    friend class DelMessageDelivery;
    static MessageCenter& State();
};

}  // namespace bingo
