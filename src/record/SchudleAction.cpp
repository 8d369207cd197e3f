/*
 * Puts the callback in shared storage that copies point to; an empty function leaves the action
 * empty.
 */
#include "record/SchudleAction.h"

namespace bingo {

SchudleAction::SchudleAction(Function function)
    : function_(function ? std::make_shared<const Function>(std::move(function)) : nullptr) {}

}  // namespace bingo
