// The game's one publish-and-subscribe bus. Delivery is synchronous and in the order listeners
// were added; each delivery walks a snapshot of the list, so listeners added or removed by a
// handler take effect from the next message on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/KeyValuesUpdate.h"
#include "runtime/core/Registry.h"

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
    // Whether a handler listens to the type, so that a sender may skip building a message
    // for nobody: a bit test, inline, answers for most types that nobody listens to.
    static bool HasListeners(std::string_view messageType) {
        return HasListeners(messageType, TypeBit(messageType));
    }
    // The same with the type's bit worked out beforehand (TypeBit), for a sender that asks often.
    static bool HasListeners(std::string_view messageType, uint64_t typeBit) {
        const MessageCenter* state = rt::Registry::Global().Find<MessageCenter>();
        if (state == nullptr || (state->listenedTypes_ & typeBit) == 0) return false;
        return ListenerCount(std::string(messageType)) != 0;
    }
    // One bit per type by its length and end letters; set for every type with a handler, so a
    // clear bit means nobody listens (a set one may be another type's).
    static constexpr uint64_t TypeBit(std::string_view messageType) {
        if (messageType.empty()) return 1;
        const size_t mix = messageType.size() * 7 +
                           static_cast<unsigned char>(messageType.front()) * 3u +
                           static_cast<unsigned char>(messageType.back());
        return uint64_t{1} << (mix & 63);
    }

  private:
    using HandlerList = std::vector<DelMessageDelivery>;
    void RefreshListenedTypes();

    // Lists are shared so that a delivery can hold its snapshot while handlers change the map.
    std::unordered_map<std::string, std::shared_ptr<HandlerList>> dicMessages_;
    uint64_t listenedTypes_ = 0;
    uint64_t nextHandlerId_ = 1;

    friend class DelMessageDelivery;
    static MessageCenter& State();
};

}  // namespace bingo
