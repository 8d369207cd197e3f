/*
 * Gives sources a default block read that draws word by word.
 */
#include "tables/IRandomSource.h"

namespace bingo {

IRandomSource::~IRandomSource() = default;

void IRandomSource::Fill(uint32_t* out, size_t count) {
    for (size_t i = 0; i < count; ++i) out[i] = NextU32();
}

}  // namespace bingo
