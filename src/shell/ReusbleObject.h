// The component base of pooled objects (ball views, board entries, flying icons).
#pragma once

#include "runtime/core/Behaviour.h"
#include "shell/IReusable.h"

namespace bingo {

class ReusbleObject : public rt::Behaviour, public IReusable {};

}  // namespace bingo
