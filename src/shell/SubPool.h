// The pooled objects of one template, all under the pool's object. Spawning reuses the earliest
// inactive object before making a new one, so the pool grows to the largest number alive at
// one time and stays there; the pool never destroys what it made.
#pragma once

#include <string>
#include <vector>

#include "runtime/core/Handle.h"

namespace rt {
class GameObject;
}

namespace bingo {

class SubPool {
  public:
    // Objects are made from the template at templatePath, under parent.
    SubPool(rt::GameObject& parent, std::string templatePath, std::string name);

    // The template's name.
    const std::string& Name() const { return name_; }
    // The earliest inactive object of the list, or a new one appended to it; activated and
    // told OnSpawn. nullptr when a new object is needed and the template cannot be built.
    rt::GameObject* Spawn();
    // Tells a listed object OnUnspawn and deactivates it; other objects are ignored.
    void Unspawn(rt::GameObject& object);
    // Whether the object was made by this pool.
    bool Contains(const rt::GameObject& object) const;
    // Number of objects made so far and still alive.
    size_t Count() const;

  private:
    rt::ObjectHandle parent_;
    std::string templatePath_;
    std::string name_;
    std::vector<rt::ObjectHandle> m_objects;
};

}  // namespace bingo
