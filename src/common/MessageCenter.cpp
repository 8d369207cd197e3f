/*
 * Keeps one list of handlers per message type in a state object held by the global registry, and
 * calls them in turn when a message is sent. Adding and removing never edit a list in place: they
 * build a changed copy and swap it into the map, which lets a send walk its list while handlers
 * subscribe or leave.
 */
#include "common/MessageCenter.h"

#include <algorithm>

#include "runtime/core/Log.h"
#include "runtime/core/Registry.h"

namespace bingo {

// Each handler built from a function takes a fresh id, and copies share it; ids start at 1, so
// none equals a default handler's 0.
DelMessageDelivery::DelMessageDelivery(Function function)
    : function_(std::make_shared<const Function>(std::move(function))),
      id_(MessageCenter::State().nextHandlerId_++) {}

MessageCenter& MessageCenter::State() {
    return rt::Registry::Global().Get<MessageCenter>();
}

void MessageCenter::AddMsgListener(const std::string& messageType,
                                   const DelMessageDelivery& handler) {
    // Every later message of the type would call it, and calling nothing crashes.
    if (!handler) {
        rt::Log::Error("MessageCenter: an empty handler for \"" + messageType + "\" is refused");
        return;
    }
    // A first listener finds a null slot here, made by the lookup; it is filled before returning,
    // so the other methods can follow the pointer unchecked.
    auto& slot = State().dicMessages_[messageType];
    // Copy on write: a delivery in progress keeps the list it started with.
    auto list = slot ? std::make_shared<HandlerList>(*slot) : std::make_shared<HandlerList>();
    list->push_back(handler);
    slot = std::move(list);
}

void MessageCenter::RemoveMsgListener(const std::string& messageType,
                                      const DelMessageDelivery& handler) {
    auto& map = State().dicMessages_;
    auto found = map.find(messageType);
    if (found == map.end()) return;
    const HandlerList& current = *found->second;
    // A handler added twice is removed once per call, newest first. For A, B, A the reverse search
    // stops at the last A, 3 steps from the end of the reverse range, and 3 - 1 gives index 2.
    auto last = std::find(current.rbegin(), current.rend(), handler);
    if (last == current.rend()) return;
    auto list = std::make_shared<HandlerList>(current);
    list->erase(list->begin() + (std::distance(last, current.rend()) - 1));
    // Removing the last handler leaves an empty list behind, so HasEntry stays true while
    // ListenerCount is 0.
    found->second = std::move(list);
}

void MessageCenter::RemoveAllMsgListener() {
    State().dicMessages_.clear();
}

void MessageCenter::SendMessage(const std::string& messageType, const KeyValuesUpdate& kv) {
    auto& map = State().dicMessages_;
    auto found = map.find(messageType);
    if (found == map.end() || found->second->empty()) return;
    // This shared pointer keeps the list alive even if a handler calls RemoveAllMsgListener; a
    // handler removed midway is still called for this message.
    const std::shared_ptr<HandlerList> snapshot = found->second;
    for (const auto& handler : *snapshot) handler(kv);
}

size_t MessageCenter::ListenerCount(const std::string& messageType) {
    auto& map = State().dicMessages_;
    auto found = map.find(messageType);
    return found == map.end() ? 0 : found->second->size();
}

bool MessageCenter::HasEntry(const std::string& messageType) {
    return State().dicMessages_.count(messageType) != 0;
}

}  // namespace bingo
