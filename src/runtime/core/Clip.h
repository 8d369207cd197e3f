// Animation clips: named clips with events (AnimationClip, ClipBuilder), the state-machine
// component Animator, the legacy forwards/backwards component Animation, and the ClipSystem
// that plays them.
#pragma once

#include "runtime/core/Animation.h"
#include "runtime/core/AnimationClip.h"
#include "runtime/core/Animator.h"
#include "runtime/core/ClipSystem.h"
