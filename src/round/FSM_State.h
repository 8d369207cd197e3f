// The states of a running round and what a state's per-frame step answers.
#pragma once

#include <cstdint>

namespace bingo {

enum class FSM_State : int32_t {
    CS_STATE_NONE = 0,                 // no state
    CS_STATE_PREPARE = 1,              // opening flights of the card contents
    CS_STATE_COUNTDOWN = 2,            // four-mark countdown
    CS_STATE_OPERATION = 3,            // timed ball draw
    CS_STATE_OPERATION_EXTRABALL = 4,  // draw of bought or won extra balls
    CS_STATE_REMEDY = 5,               // remedy countdown with the purchase offers
    CS_STATE_SUMMARY = 6,              // round handed to the summary
};

enum class FSM_StateProcess : int32_t {
    PROCESS_HOLD = 0,       // stay
    PROCESS_CANFINISH = 1,  // may leave if a different next state is requested
    PROCESS_FINISH = 2,     // leave now for the requested next state
};

// The member name of a state ("CS_STATE_OPERATION"), for the state dump.
const char* FSM_StateName(FSM_State state);

}  // namespace bingo
