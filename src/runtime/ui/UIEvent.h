// A list of listeners called in the order they were added, as widget events (a button's click,
// a toggle's value change) offer them. Listeners are removed by the id AddListener returned.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace rt {

using ListenerId = uint64_t;

template <class... Args>
class UIEvent {
  public:
    using Listener = std::function<void(Args...)>;

    // Adds a listener; the id removes it again.
    ListenerId AddListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    // Removes one listener; an unknown id is ignored.
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    // Calls every listener. Listeners added or removed meanwhile take effect on the next call.
    void Invoke(Args... args) const {
        if (listeners_.empty()) return;
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) e.listener(args...);
    }

  private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    ListenerId lastId_ = 0;
};

}  // namespace rt
