/*
 * Builds the layout of a sequence by editing its record in the tween pool. A Sequence reaches that
 * record through pool_, slot_ and generation_, so each builder call looks it up again. Editable
 * vets the sequence first and Nestable then vets the tween; if either refuses, one warning is
 * logged, the layout stays as it was and the chain goes on. The record's duration is where the
 * next Append goes, and lastInsert is where the next Join goes.
 */
#include "runtime/core/Sequence.h"

#include <string>

#include "runtime/core/Log.h"
#include "runtime/core/TweenManager.h"
#include "runtime/core/TweenPool.h"

namespace rt {
namespace {

// The sequence's record when its layout may still change; a late change is logged.
TweenRecord* Editable(const std::shared_ptr<TweenPool>& pool, uint32_t slot, uint32_t generation,
                      const char* change) {
    TweenRecord* sequence = pool ? pool->Find(slot, generation) : nullptr;
    if (!sequence) {
        Log::Warning(std::string("Sequence: ") + change + " on a sequence that is gone; ignored");
        return nullptr;
    }
    if (sequence->locked) {
        Log::Warning(std::string("Sequence: ") + change +
                     " after the sequence started or was nested; ignored");
        return nullptr;
    }
    return sequence;
}

}  // namespace

Sequence& Sequence::Append(const TweenRef& tween) {
    // Holding the shared pointer keeps the pool alive while the raw record pointers are in use.
    const auto pool = pool_.lock();
    if (TweenRecord* sequence = Editable(pool, slot_, generation_, "Append")) {
        if (TweenRecord* child = Nestable(pool, *sequence, tween)) {
            pool->Insert(*sequence, sequence->duration, *child, false);
        }
    }
    return *this;
}

Sequence& Sequence::Prepend(const TweenRef& tween) {
    const auto pool = pool_.lock();
    if (TweenRecord* sequence = Editable(pool, slot_, generation_, "Prepend")) {
        if (TweenRecord* child = Nestable(pool, *sequence, tween)) {
            pool->Insert(*sequence, 0, *child, true);
        }
    }
    return *this;
}

Sequence& Sequence::Join(const TweenRef& tween) {
    const auto pool = pool_.lock();
    if (TweenRecord* sequence = Editable(pool, slot_, generation_, "Join")) {
        if (TweenRecord* child = Nestable(pool, *sequence, tween)) {
            pool->Insert(*sequence, sequence->lastInsert, *child, false);
        }
    }
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const TweenRef& tween) {
    const auto pool = pool_.lock();
    if (TweenRecord* sequence = Editable(pool, slot_, generation_, "Insert")) {
        if (TweenRecord* child = Nestable(pool, *sequence, tween)) {
            // A negative time becomes 0, so Insert(-0.5f, tween) starts at the beginning.
            pool->Insert(*sequence, std::max(0.0f, atPosition), *child, false);
        }
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    const auto pool = pool_.lock();
    if (TweenRecord* sequence = Editable(pool, slot_, generation_, "AppendInterval")) {
        // The pause counts as the last thing added. With a duration of 1.3 and a pause of 0.7,
        // lastInsert becomes 1.3 and duration 2.0, so a Join now starts beside the pause and an
        // Append after it.
        sequence->lastInsert = sequence->duration;
        sequence->duration += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    const auto pool = pool_.lock();
    if (TweenRecord* sequence = Editable(pool, slot_, generation_, "PrependInterval")) {
        // Clamped so that a negative pause cannot move items to an earlier time.
        pool->ShiftItems(*sequence, std::max(0.0f, seconds));
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    const auto pool = pool_.lock();
    if (TweenRecord* sequence = Editable(pool, slot_, generation_, "AppendCallback")) {
        // The time is taken at this call: at a length of 2.6 the callback goes to 2.6, and a later
        // Append does not carry it along.
        pool->InsertCallback(*sequence, sequence->duration, std::move(callback), false);
    }
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> callback) {
    const auto pool = pool_.lock();
    if (TweenRecord* sequence = Editable(pool, slot_, generation_, "PrependCallback")) {
        pool->InsertCallback(*sequence, 0, std::move(callback), true);
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    const auto pool = pool_.lock();
    if (TweenRecord* sequence = Editable(pool, slot_, generation_, "InsertCallback")) {
        pool->InsertCallback(*sequence, std::max(0.0f, atPosition), std::move(callback), false);
    }
    return *this;
}

TweenRecord* Sequence::Nestable(const std::shared_ptr<TweenPool>& pool, TweenRecord& sequence,
                                const TweenRef& tween) {
    // A tween whose pool is gone ends up with a null child. The pools must also be the same,
    // because this sequence's pool lays out the child's record.
    const auto tweenPool = tween.pool_.lock();
    TweenRecord* child = tweenPool ? tweenPool->Find(tween.slot_, tween.generation_) : nullptr;
    if (!child || tweenPool != pool) {
        Log::Warning("Sequence: the tween to add is gone or belongs to another engine; ignored");
        return nullptr;
    }
    // A sequence cannot hold itself, and a locked tween already runs or follows another timeline.
    if (child == &sequence || child->locked) {
        Log::Warning("Sequence: a tween that has started or is nested cannot be added; ignored");
        return nullptr;
    }
    return child;
}

Sequence CreateSequence(GameObject& owner) {
    TweenManager* manager = TweenManagerOf(owner);
    if (!manager) {
        Log::Error("Sequence: the object has no engine to play it");
        // The empty sequence has no pool, so the caller can still chain builder calls: each logs a
        // warning and changes nothing.
        return {};
    }
    return manager->CreateSequence(owner);
}

}  // namespace rt
