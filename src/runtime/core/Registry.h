// The one home of every single instance of the game. Managers reach their instance through
// Registry::Global(); a test fixture calls Reset() and the next access creates a fresh one.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace rt {

class Registry {
  public:
    static Registry& Global() {
        static Registry registry;
        return registry;
    }

    // The instance of T, created with its default constructor on first access.
    template <class T>
    T& Get() {
        if (T* found = Find<T>()) [[likely]]
            return *found;
        return Create<T>();
    }

    // The instance of T when one exists, else nullptr. A plain array read: hot paths (the
    // random source, the log) look their instance up on every call.
    template <class T>
    T* Find() const {
        const size_t slot = SlotOf<T>();
        return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
    }

    // Destroys every instance, newest first.
    void Reset();

    ~Registry();

  private:
    struct HolderBase {
        virtual ~HolderBase() = default;
        size_t slot = 0;
    };
    template <class T>
    struct Holder final : HolderBase {
        T value{};
    };

    // Each type gets a fixed slot number the first time it is named; the numbering is
    // immutable bookkeeping, not game state, so it survives Reset().
    static size_t NextSlot();
    template <class T>
    T& Create() {
        auto owned = std::make_unique<Holder<T>>();
        owned->slot = SlotOf<T>();
        T& ref = owned->value;
        if (slots_.size() <= owned->slot) slots_.resize(owned->slot + 1, nullptr);
        slots_[owned->slot] = &ref;
        owned_.push_back(std::move(owned));
        return ref;
    }
    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NextSlot();
        return slot;
    }

    std::vector<void*> slots_;
    std::vector<std::unique_ptr<HolderBase>> owned_;
};

}  // namespace rt
