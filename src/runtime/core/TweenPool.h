// Inside the tween manager (not for callers: use Tween.h). Every tween and sequence is a record
// in one pool; handles name a record by slot and generation. Records never move (the pool keeps
// them by pointer), so a callback may create tweens while a record is being played. Records are
// only marked while the manager walks them; the sweep at the end of a step frees them.
//
// Index: records and sequence items; creation and lookup; playing (Step, MoveTo, the sequence
// timeline); kills and the sweep.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/core/Ease.h"
#include "runtime/core/Handle.h"
#include "runtime/core/TweenDriver.h"
#include "runtime/core/TweenHandle.h"

namespace rt {

class GameObject;

// One entry of a sequence's timeline: a nested tween or a callback.
struct SequenceItem {
    double start = 0;
    double length = 0;  // a tween's length with its loops; 0 for a callback
    uint32_t slot = 0;  // the nested tween (none for a callback)
    uint32_t generation = 0;
    std::function<void()> callback;
    bool isCallback = false;
    double reached = -1;  // last position played inside the item this pass; -1: not yet
};

struct TweenRecord {
    static constexpr uint32_t kNoParent = UINT32_MAX;

    // identity
    uint32_t slot = 0;
    uint32_t generation = 1;
    bool used = false;
    bool isSequence = false;
    ObjectHandle link;
    uint64_t bornFrame = 0;
    uint32_t parent = kNoParent;  // the sequence that owns it

    // settings (locked once it has started or been nested)
    double duration = 0;  // one loop; a sequence's is its timeline's length
    float delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    float overshoot = kBackOvershoot;
    bool relative = false;
    bool locked = false;

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;

    // play state
    double elapsedDelay = 0;
    double elapsed = 0;  // over all loops
    int completedLoops = 0;
    bool delayComplete = false;
    bool started = false;  // start values read
    bool playing = true;
    bool complete = false;
    bool killed = false;  // marked for the sweep
    bool busy = false;    // being played right now (guards re-entry from callbacks)

    std::unique_ptr<TweenDriver> driver;  // tweens
    std::vector<SequenceItem> items;      // sequences
    double timeline = 0;                  // sequences: current position on the timeline
    double lastInsert = 0;                // sequences: where Join puts the next tween

    bool Endless() const { return loops < 0; }
    double FullDuration() const;
    bool IsNested() const { return parent != kNoParent; }
};

struct TweenPool {
    // ---- creation and lookup ----
    TweenRecord& Create(GameObject& link, bool isSequence);
    // The live record of a handle, or nullptr (stale, swept, or marked killed).
    TweenRecord* Find(uint32_t slot, uint32_t generation);
    // The same, also answering records marked killed that the sweep has not yet freed.
    TweenRecord* FindAny(uint32_t slot, uint32_t generation);

    // ---- playing ----
    // Advances the top-level tweens by one frame step, then sweeps.
    void Step(double deltaTime, uint64_t frame);
    // Moves a tween to `target` seconds over all loops, forwards or backwards; callbacks fire
    // unless `silent`.
    void MoveTo(TweenRecord& record, double target, bool silent);
    // Jumps to the end and completes (endless tweens are left alone).
    void Complete(TweenRecord& record);

    // ---- sequences ----
    void Insert(TweenRecord& sequence, double at, TweenRecord& child, bool prepend);
    void InsertCallback(TweenRecord& sequence, double at, std::function<void()> callback,
                        bool prepend);
    void ShiftItems(TweenRecord& sequence, double by);

    // ---- kills ----
    void Kill(TweenRecord& record) { record.killed = true; }
    int KillLinkedTo(const ObjectHandle& link, bool complete);
    void KillAll();
    size_t ActiveCount() const;

    std::vector<std::unique_ptr<TweenRecord>> records;
    std::vector<uint32_t> freeSlots;
    std::vector<uint32_t> active;  // top-level records in creation order (nested ones leave it)

  private:
    bool StartUp(TweenRecord& record, bool silent);
    void PlayPass(TweenRecord& record, int pass, double local, bool silent);
    void MoveForward(TweenRecord& record, double target, bool silent, int& stepsDone,
                     bool& finished);
    void MoveBackward(TweenRecord& record, double target, bool silent);
    void SequenceGoto(TweenRecord& sequence, double position, bool silent);
    void DriveItem(SequenceItem& item, double local, bool silent);
    void Release(uint32_t slot);
    void Sweep();
};

// The target object still stands (neither destroyed nor asked to be).
bool LinkAlive(const ObjectHandle& link);

}  // namespace rt
