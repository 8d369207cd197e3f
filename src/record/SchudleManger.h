// Delayed and repeated callbacks, keyed by the callback itself. Each schedule runs as a routine
// of this component, so every pending schedule ends with it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "common/SingleObject.h"
#include "record/SchudleAction.h"
#include "runtime/core/Routine.h"

namespace bingo {

class SchudleManger : public SingleObject<SchudleManger> {
  public:
    struct SchudelItem {
        SchudleAction action;
        float time = 0;  // seconds between runs
        bool isLoop = false;
        int32_t loopCount = 0;       // runs wanted
        bool isStop = false;         // a repeating item is paused
        int32_t aleryLoopCount = 0;  // runs done
    };

    // Runs action after time seconds (isLoop: every time seconds, loopCount times). A request
    // for an action that is already pending is ignored.
    void Schudle(const SchudleAction& action, float time, bool isLoop = false,
                 int32_t loopCount = 1);
    // Forgets the action's schedule; it will not run again.
    void UnSchudle(const SchudleAction& action);
    // Pauses a repeating schedule.
    void StopLoopSchudle(const SchudleAction& action);
    // Resumes a paused repeating schedule, or starts a new one.
    void StartLoopSchudle(const SchudleAction& action, float time, int32_t loopCount);
    // Forgets every schedule.
    void ClearAll();
    // Runs action after time seconds, whatever else is scheduled.
    void MustExecuteSchudle(const SchudleAction& action, float time);

    // Whether the action has a pending schedule.
    bool IsSchudled(const SchudleAction& action) const;

  private:
    using ItemPtr = std::shared_ptr<SchudelItem>;

    void Add(const SchudleAction& action, float time, bool isLoop, int32_t loopCount);
    // Whether item is still the action's schedule (not removed, nor replaced by a new one).
    bool IsCurrent(const ItemPtr& item) const;
    void Remove(const ItemPtr& item);
    rt::Routine Run(ItemPtr item);
    rt::Routine RunOnce(SchudleAction action, float time);

    std::map<const void*, ItemPtr> m_SchudleItems;
};

}  // namespace bingo
