// The shared pool of objects that a round makes and drops many times (balls, banners, board
// entries, flying icons). A scene component placed at boot; its object is the parent of every
// pooled object. Pools are made per template name on first spawn.
#pragma once

#include <map>
#include <string>

#include "common/SingletonComponent.h"
#include "shell/SubPool.h"

namespace bingo {

class ObjectPool : public SingletonComponent<ObjectPool> {
  public:
    // An object of the template "Prefabs/<name>", reused when one is inactive; nullptr when the
    // template is missing.
    rt::GameObject* Spawn(const std::string& name);
    // Returns the object to the pool that made it; objects of no pool are ignored.
    void Unspawn(rt::GameObject& object);
    // The pool of a template name, or nullptr before its first spawn.
    const SubPool* Pool(const std::string& name) const;

  private:
    SubPool* RegisterNew(const std::string& name);

    std::map<std::string, SubPool> m_pools;
};

}  // namespace bingo
