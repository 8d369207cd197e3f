// The one home of every single instance of the game. Managers reach their instance through
// Registry::Global(); a test fixture calls Reset() and the next access creates a fresh one.
//
// Global() is the registry current on the calling thread: the process's own unless a Scope
// has made another one current there. The game runs on one thread against the process's
// registry; the simulator plays each of its players on a worker thread against a registry of
// that player's own, so no instance is ever shared between threads.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace rt {

class Registry {
  public:
    class Scope;

    // The registry current on this thread.
    static Registry& Global() {
        if (Registry* current = current_) return *current;
        return Process();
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

    // Destroys every instance, newest first, with this registry current meanwhile: a
    // destructor that looks an instance up finds its own registry's.
    void Reset();

    Registry() = default;
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;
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

    static Registry& Process() {
        static Registry registry;
        return registry;
    }

    // Each type gets a fixed slot number the first time it is named; the numbering is
    // immutable bookkeeping, shared by every registry, not game state, so it survives Reset().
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

    // The registry a Scope made current on this thread; nullptr stands for the process's.
    static inline constinit thread_local Registry* current_ = nullptr;

    std::vector<void*> slots_;
    std::vector<std::unique_ptr<HolderBase>> owned_;
};

// Makes a registry the current one of this thread for the scope's life, and the previous one
// current again at its end. Scopes nest; the registry must outlive its scope.
class Registry::Scope {
  public:
    explicit Scope(Registry& registry) : previous_(current_) { current_ = &registry; }
    ~Scope() { current_ = previous_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

  private:
    Registry* previous_;
};

}  // namespace rt
