// What a pooled object's components hear when the pool hands them out and takes them back.
#pragma once

namespace bingo {

class IReusable {
  public:
    virtual ~IReusable() = default;
    // The object was just taken from the pool and activated.
    virtual void OnSpawn() = 0;
    // The object is going back to the pool and is about to be deactivated.
    virtual void OnUnspawn() = 0;
};

}  // namespace bingo
