/*
 * Stores the tween records and plays them. Step walks the records outside sequences, spends their
 * delay and calls MoveTo, which starts a record, moves it pass by pass and fires its callbacks.
 * PlayPass turns the time within a pass into a driver call or, for a sequence, into a SequenceGoto
 * that moves the children through MoveTo again. Ending a tween only sets its killed mark; Sweep
 * releases marked records after the walk, so callbacks may kill or create tweens during it.
 */
#include "runtime/core/TweenPool.h"

#include <algorithm>
#include <climits>
#include <limits>

#include "runtime/core/Clock.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"

namespace rt {
namespace {

// Calls a callback through a copy, so that the callback may replace or clear its own slot.
void Fire(const std::function<void()>& callback) {
    if (!callback) return;
    const auto copy = callback;
    copy();
}

// Marks a record as being played for as long as the guard lives.
class BusyGuard {
  public:
    explicit BusyGuard(TweenRecord& record) : record_(record) { record_.busy = true; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;
    ~BusyGuard() { record_.busy = false; }

  private:
    TweenRecord& record_;
};

}  // namespace

bool LinkAlive(const ObjectHandle& link) {
    const GameObject* object = link.Get();
    return object && !object->IsBeingDestroyed();
}

double TweenRecord::FullDuration() const {
    return Endless() ? std::numeric_limits<double>::infinity() : duration * loops;
}

// ---- creation and lookup --------------------------------------------------------------------

TweenRecord& TweenPool::Create(GameObject& link, bool isSequence) {
    uint32_t slot = 0;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(records.size());
        // Records are held by pointer, so a reference stays valid when a callback adds a tween and
        // this vector grows.
        records.push_back(std::make_unique<TweenRecord>());
        records.back()->slot = slot;
    }
    TweenRecord& record = *records[slot];
    record.used = true;
    record.isSequence = isSequence;
    record.link = link.Handle();
    record.bornFrame = GetClock().FrameCount();
    record.ease = isSequence ? Ease::Linear : kDefaultEase;
    active.push_back(slot);
    return record;
}

TweenRecord* TweenPool::FindAny(uint32_t slot, uint32_t generation) {
    if (slot >= records.size()) return nullptr;
    TweenRecord& record = *records[slot];
    return record.used && record.generation == generation ? &record : nullptr;
}

TweenRecord* TweenPool::Find(uint32_t slot, uint32_t generation) {
    TweenRecord* record = FindAny(slot, generation);
    return record && !record->killed ? record : nullptr;
}

// ---- playing --------------------------------------------------------------------------------

void TweenPool::Step(double deltaTime, uint64_t frame) {
    // Tweens made during this step (by callbacks) lie beyond `count` and wait for the next one.
    const size_t count = active.size();
    for (size_t i = 0; i < count; ++i) {
        TweenRecord& record = *records[active[i]];
        if (!record.used || record.killed || record.IsNested()) continue;
        if (record.bornFrame >= frame) continue;  // made during this frame
        if (!LinkAlive(record.link)) {
            record.killed = true;  // dies with its target, without its completion
            continue;
        }
        record.locked = true;
        if (!record.playing) continue;
        double step = deltaTime;
        if (!record.delayComplete) {
            record.elapsedDelay += step;
            if (record.elapsedDelay < record.delay) continue;
            // Time beyond the delay goes into the tween: with a delay of 0.1 and steps of 0.06,
            // the second step reaches 0.12 and plays 0.02.
            step = record.elapsedDelay - record.delay;
            record.delayComplete = true;
        }
        MoveTo(record, record.elapsed + step, false);
    }
    Sweep();
}

bool TweenPool::StartUp(TweenRecord& record, bool silent) {
    if (record.started) return true;
    record.started = true;
    record.locked = true;
    if (record.driver) record.driver->Startup(record.relative);
    if (record.isSequence) {
        // Sorted at the start, because SequenceGoto stops at the first item past its position; the
        // stable sort keeps insertion order for equal starts.
        std::stable_sort(
            record.items.begin(), record.items.end(),
            [](const SequenceItem& a, const SequenceItem& b) { return a.start < b.start; });
    }
    if (!silent) Fire(record.onStart);
    // OnStart may have killed the tween; then no value is applied.
    return !record.killed;
}

void TweenPool::MoveTo(TweenRecord& record, double target, bool silent) {
    if (record.busy) {
        Log::Warning("Tween: a tween was moved from inside its own callback; ignored");
        return;
    }
    int stepsDone = 0;
    bool finished = false;
    {
        // Covers OnStart, the value setter and, for a sequence, its children and their callbacks:
        // moving the tween from any of those is refused. It ends before the callbacks below.
        BusyGuard guard(record);
        if (!StartUp(record, silent)) return;
        target = std::clamp(target, 0.0, record.FullDuration());
        if (record.duration <= 0) {
            // Nothing to play: straight to the end.
            if (record.complete && !record.Endless()) return;
            // A zero-length tween applies pass 0 and counts all its loops at once; an endless one
            // never finishes and is applied again on each step.
            PlayPass(record, 0, 0, silent);
            if (!record.Endless()) {
                record.completedLoops = record.loops;
                record.complete = true;
                stepsDone = record.loops;
                finished = true;
            }
        } else if (target >= record.elapsed) {
            MoveForward(record, target, silent, stepsDone, finished);
        } else {
            MoveBackward(record, target, silent);
        }
    }
    const bool nested = record.IsNested();
    if (silent) {
        if (finished && !nested) record.killed = true;
        return;
    }
    if (!record.killed) Fire(record.onUpdate);
    for (int i = 0; i < stepsDone && !record.killed; ++i) Fire(record.onStepComplete);
    // A nested record stays alive, since its sequence may play it again. Otherwise the mark is set
    // first, so the handle is already inactive inside OnComplete.
    if (finished && !record.killed) {
        if (!nested) record.killed = true;  // a finished tween is swept at the end of the step
        Fire(record.onComplete);
    }
}

void TweenPool::MoveForward(TweenRecord& record, double target, bool silent, int& stepsDone,
                            bool& finished) {
    // Needs a length above 0, which MoveTo has checked. Passes are played one by one to their
    // exact end: with loops of 0.5 s, a move from 0.4 to 1.2 ends passes 0 and 1, counts two steps
    // and leaves pass 2 at 0.2.
    const double length = record.duration;
    while (true) {
        const int pass = record.completedLoops;
        const double passStart = length * pass;
        const double passEnd = length * (pass + 1);
        if (target < passEnd) {
            PlayPass(record, pass, target - passStart, silent);
            record.elapsed = target;
            return;
        }
        PlayPass(record, pass, length, silent);
        record.elapsed = passEnd;
        ++record.completedLoops;
        ++stepsDone;
        if (record.killed) return;
        if (!record.Endless() && record.completedLoops >= record.loops) {
            record.complete = true;
            finished = true;
            return;
        }
        // Items must be unreached again or the next forward walk would skip them. A yoyo sequence
        // stays at its end and plays back from there, and a plain tween needs no rewind, as its
        // driver takes any position.
        if (record.isSequence && record.loopType == LoopType::Restart) {
            SequenceGoto(record, 0, true);  // rewind for the next pass
        }
    }
}

void TweenPool::MoveBackward(TweenRecord& record, double target, bool silent) {
    record.complete = false;
    const double length = record.duration;
    const int lastPass = record.Endless() ? INT_MAX : record.loops - 1;
    while (true) {
        // A finished tween has counted one loop more than the index of its last pass. With three
        // loops of 0.5 s done, a move to 0.7 starts from pass 2, takes it back to its start at
        // 1.0, then sets pass 1 to 0.2.
        const int pass = std::min(record.completedLoops, lastPass);
        record.completedLoops = pass;
        const double passStart = length * pass;
        if (target >= passStart || pass == 0) {
            PlayPass(record, pass, std::max(0.0, target - passStart), silent);
            record.elapsed = target;
            return;
        }
        PlayPass(record, pass, 0, silent);
        record.elapsed = passStart;
        record.completedLoops = pass - 1;
        if (record.isSequence && record.loopType == LoopType::Restart) {
            SequenceGoto(record, length, true);  // the previous pass stands at its end
        }
    }
}

void TweenPool::PlayPass(TweenRecord& record, int pass, double local, bool silent) {
    const double length = record.duration;
    // Odd yoyo passes are mirrored: 0.2 into a 0.5 s pass gives position 0.3.
    const bool backwards = record.loopType == LoopType::Yoyo && pass % 2 == 1;
    const double position = backwards ? length - local : local;
    if (record.isSequence) {
        double mapped = position;
        // A sequence's ease bends its timeline, and the clamp keeps curves that overshoot within
        // it; a driver gets the ease to apply itself.
        if (record.ease != Ease::Linear && length > 0) {
            const float share = static_cast<float>(position / length);
            mapped =
                std::clamp(length * EaseValue(record.ease, share, record.overshoot), 0.0, length);
        }
        SequenceGoto(record, mapped, silent);
    } else if (record.driver) {
        record.driver->Apply(static_cast<float>(position), static_cast<float>(length), record.ease,
                             record.overshoot);
    }
}

void TweenPool::Complete(TweenRecord& record) {
    if (record.Endless() || record.busy) return;
    record.delayComplete = true;
    if (!LinkAlive(record.link)) return;
    MoveTo(record, record.FullDuration(), false);
}

// ---- sequences ------------------------------------------------------------------------------

void TweenPool::SequenceGoto(TweenRecord& sequence, double position, bool silent) {
    // An item's reached is -1 before the timeline comes to it, then the local time last driven.
    // Checking that mark keeps a callback from firing twice in one direction.
    const double from = sequence.timeline;
    sequence.timeline = position;
    auto& items = sequence.items;
    if (position >= from) {
        for (size_t i = 0; i < items.size(); ++i) {
            if (sequence.killed) return;
            SequenceItem& item = items[i];
            if (item.start > position) break;  // items are in time order
            if (item.isCallback) {
                if (item.reached < 0) {
                    item.reached = 0;
                    if (!silent) Fire(item.callback);
                }
                continue;
            }
            // A finished child must not be driven again: it would enter the pass after its last
            // one and apply that pass's start.
            if (item.reached >= item.length) continue;
            const double local = std::min(position - item.start, item.length);
            item.reached = local;
            DriveItem(item, local, silent);
        }
        return;
    }
    // Walks in reverse order, so where two tweens change the same value the earlier one is applied
    // last and its start value stands.
    for (size_t i = items.size(); i-- > 0;) {
        if (sequence.killed) return;
        SequenceItem& item = items[i];
        if (item.reached < 0) continue;
        if (item.isCallback) {
            // Equality counts, so a rewind to 0 also re-arms a callback placed at 0. On a yoyo's
            // way back the callback fires again.
            if (position <= item.start) {
                item.reached = -1;
                if (!silent) Fire(item.callback);
            }
            continue;
        }
        const double local = std::max(position - item.start, 0.0);
        if (local >= item.reached) continue;
        // Back before its start, the child is driven to 0 and marked unreached, ready for another
        // pass.
        item.reached = position < item.start ? -1 : local;
        DriveItem(item, local, silent);
        if (item.reached < 0) {
            if (TweenRecord* child = FindAny(item.slot, item.generation)) child->complete = false;
        }
    }
}

void TweenPool::DriveItem(SequenceItem& item, double local, bool silent) {
    TweenRecord* child = FindAny(item.slot, item.generation);
    if (!child || child->killed || !LinkAlive(child->link)) return;  // its target is gone
    MoveTo(*child, local, silent);
}

void TweenPool::Insert(TweenRecord& sequence, double at, TweenRecord& child, bool prepend) {
    const uint32_t parent = sequence.slot;
    if (child.Endless()) {
        Log::Warning("Tween: an endless tween put in a sequence plays once");
        child.loops = 1;
    }
    const double length = child.duration * child.loops;
    if (prepend) {
        // A prepended tween pushes the others back by its delay and whole length: 0.2 + 0.5 moves
        // them by 0.7, while it starts at 0.2 itself.
        ShiftItems(sequence, child.delay + length);
        at = 0;
    }
    const double start = at + child.delay;
    // From here the sequence drives the child: Step and KillLinkedTo pass it over. Its delay has
    // gone into the start, so it is cleared.
    child.parent = parent;
    child.locked = true;
    child.delay = 0;
    child.delayComplete = true;
    SequenceItem item;
    item.start = start;
    item.length = length;
    item.slot = child.slot;
    item.generation = child.generation;
    sequence.items.push_back(std::move(item));
    sequence.lastInsert = start;
    sequence.duration = std::max(sequence.duration, start + length);
}

void TweenPool::InsertCallback(TweenRecord& sequence, double at, std::function<void()> callback,
                               bool prepend) {
    SequenceItem item;
    item.start = prepend ? 0 : at;
    item.isCallback = true;
    item.callback = std::move(callback);
    sequence.items.push_back(std::move(item));
    sequence.lastInsert = item.start;
    sequence.duration = std::max(sequence.duration, item.start);
}

void TweenPool::ShiftItems(TweenRecord& sequence, double by) {
    for (SequenceItem& item : sequence.items) item.start += by;
    sequence.duration += by;
    sequence.lastInsert = 0;
}

// ---- kills ----------------------------------------------------------------------------------

int TweenPool::KillLinkedTo(const ObjectHandle& link, bool complete) {
    int killed = 0;
    const size_t count = active.size();
    for (size_t i = 0; i < count; ++i) {
        TweenRecord& record = *records[active[i]];
        if (!record.used || record.killed || record.IsNested() || !(record.link == link)) continue;
        if (complete) Complete(record);
        // Set even where Complete did nothing, as for an endless or busy tween.
        record.killed = true;
        ++killed;
    }
    return killed;
}

void TweenPool::KillAll() {
    for (uint32_t slot : active) records[slot]->killed = true;
}

size_t TweenPool::ActiveCount() const {
    size_t count = 0;
    for (uint32_t slot : active) {
        const TweenRecord& record = *records[slot];
        if (record.used && !record.killed && !record.IsNested()) ++count;
    }
    return count;
}

void TweenPool::Release(uint32_t slot) {
    TweenRecord& record = *records[slot];
    if (!record.used) return;
    // Children leave the active list without being released, so their sequence releases them here,
    // nested sequences recursively.
    for (const SequenceItem& item : record.items) {
        if (!item.isCallback && FindAny(item.slot, item.generation)) Release(item.slot);
    }
    const uint32_t next = record.generation + 1;
    record = TweenRecord{};
    record.slot = slot;
    // The new generation makes old handles stop matching. Skipping 0 when the counter wraps keeps
    // the record from matching an empty handle's generation.
    record.generation = next == 0 ? 1 : next;
    freeSlots.push_back(slot);
}

void TweenPool::Sweep() {
    std::erase_if(active, [this](uint32_t slot) {
        TweenRecord& record = *records[slot];
        // A nested record only leaves the list; one released with its sequence earlier in this
        // sweep shows as unused.
        if (!record.used || record.IsNested()) return true;
        if (!record.killed) return false;
        Release(slot);
        return true;
    });
}

}  // namespace rt
