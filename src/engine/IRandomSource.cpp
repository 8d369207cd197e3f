/*
 * Defines the random source interface's destructor here, outside the class.
 */
#include "engine/IRandomSource.h"

namespace bingo {

IRandomSource::~IRandomSource() = default;

}  // namespace bingo
