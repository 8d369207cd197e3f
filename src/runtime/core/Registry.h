// The one home of every single instance of the game. Managers reach their instance through
// Registry::Global(); a test fixture calls Reset() and the next access creates a fresh one.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace rt {

class Registry {
public:
    static Registry& Global();

    // The instance of T, created with its default constructor on first access.
    template <class T>
    T& Get() {
        if (T* found = Find<T>()) return *found;
        auto owned = std::make_unique<Holder<T>>();
        owned->type = typeid(T);
        T& ref = owned->value;
        index_[typeid(T)] = &ref;
        owned_.push_back(std::move(owned));
        return ref;
    }

    // The instance of T when one exists, else nullptr.
    template <class T>
    T* Find() const {
        auto it = index_.find(typeid(T));
        return it == index_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Destroys every instance, newest first.
    void Reset();

    ~Registry();

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
        std::type_index type = typeid(void);
    };
    template <class T>
    struct Holder final : HolderBase {
        T value{};
    };

    std::unordered_map<std::type_index, void*> index_;
    std::vector<std::unique_ptr<HolderBase>> owned_;
};

}  // namespace rt
