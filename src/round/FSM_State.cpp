/*
 * Maps each round state to the text of its enumerator.
 */
#include "round/FSM_State.h"

namespace bingo {

const char* FSM_StateName(FSM_State state) {
    switch (state) {
        case FSM_State::CS_STATE_NONE:
            return "CS_STATE_NONE";
        case FSM_State::CS_STATE_PREPARE:
            return "CS_STATE_PREPARE";
        case FSM_State::CS_STATE_COUNTDOWN:
            return "CS_STATE_COUNTDOWN";
        case FSM_State::CS_STATE_OPERATION:
            return "CS_STATE_OPERATION";
        case FSM_State::CS_STATE_OPERATION_EXTRABALL:
            return "CS_STATE_OPERATION_EXTRABALL";
        case FSM_State::CS_STATE_REMEDY:
            return "CS_STATE_REMEDY";
        case FSM_State::CS_STATE_SUMMARY:
            return "CS_STATE_SUMMARY";
    }
    // Reached only by a number outside the enum, for example one cast from an integer, which then
    // reads as no state.
    return "CS_STATE_NONE";
}

}  // namespace bingo
