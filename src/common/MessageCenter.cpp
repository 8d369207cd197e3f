/*
 * Keeps a list of handlers for each message type and calls them on the sender's own call stack.
 * The lists are replaced on every add or remove and not edited in place, which is what keeps a
 * running delivery steady. A bit set over types sits in front of the map and must cover every type
 * with a handler, or SendMessage would drop its messages.
 */
#include "common/MessageCenter.h"

#include <algorithm>

#include "runtime/core/Log.h"

namespace bingo {

// Ids start at 1, so a handler made here never equals a default one, whose id is 0.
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
    MessageCenter& state = State();
    auto& slot = state.dicMessages_[messageType];
    // Copy on write: a delivery in progress keeps the list it started with.
    auto list = slot ? std::make_shared<HandlerList>(*slot) : std::make_shared<HandlerList>();
    list->push_back(handler);
    slot = std::move(list);
    state.listenedTypes_ |= TypeBit(messageType);
}

void MessageCenter::RemoveMsgListener(const std::string& messageType,
                                      const DelMessageDelivery& handler) {
    MessageCenter& state = State();
    auto& map = state.dicMessages_;
    auto found = map.find(messageType);
    if (found == map.end()) return;
    const HandlerList& current = *found->second;
    auto last = std::find(current.rbegin(), current.rend(), handler);
    if (last == current.rend()) return;
    auto list = std::make_shared<HandlerList>(current);
    // Turns the reverse iterator into an index: removing A from A, B, A gives distance 3, so index
    // 2, the latest added, goes.
    list->erase(list->begin() + (std::distance(last, current.rend()) - 1));
    found->second = std::move(list);
    // The type's bit cannot simply be cleared, as another type may share it.
    if (found->second->empty()) state.RefreshListenedTypes();
}

void MessageCenter::RemoveAllMsgListener() {
    MessageCenter& state = State();
    state.dicMessages_.clear();
    state.listenedTypes_ = 0;
}

void MessageCenter::SendMessage(const std::string& messageType, const KeyValuesUpdate& kv) {
    MessageCenter& state = State();
    if ((state.listenedTypes_ & TypeBit(messageType)) == 0) return;
    auto& map = state.dicMessages_;
    auto found = map.find(messageType);
    if (found == map.end() || found->second->empty()) return;
    // Holding the pointer keeps this list alive if a handler replaces or clears the map's entry.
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

void MessageCenter::RefreshListenedTypes() {
    listenedTypes_ = 0;
    for (const auto& [type, list] : dicMessages_) {
        if (!list->empty()) listenedTypes_ |= TypeBit(type);
    }
}

}  // namespace bingo
