// The cryptographically strong stream the game draws its numbers from.
#pragma once

#include "runtime/crypto/SecureRandom.h"
#include "tables/IRandomSource.h"

namespace bingo {

class SecureRandomSource final : public IRandomSource {
  public:
    uint32_t NextU32() override { return random_.NextU32(); }
    void Fill(uint32_t* out, size_t count) override { random_.NextWords(out, count); }

  private:
    rt::SecureRandom random_;
};

}  // namespace bingo
