/*
 * Runs callbacks after a delay, once or repeatedly, each as a routine tied to an item in
 * m_SchudleItems. No routine is stopped directly: removing or replacing its item is enough,
 * because Run checks after each wait whether its item is still the stored one. MustExecuteSchudle
 * bypasses the map, so UnSchudle and ClearAll don't reach its runs.
 */
#include "record/SchudleManger.h"

namespace bingo {

void SchudleManger::Schudle(const SchudleAction& action, float time, bool isLoop,
                            int32_t loopCount) {
    if (!action || IsSchudled(action)) return;
    Add(action, time, isLoop, loopCount);
}

void SchudleManger::UnSchudle(const SchudleAction& action) {
    m_SchudleItems.erase(action.Id());
}

void SchudleManger::StopLoopSchudle(const SchudleAction& action) {
    const auto found = m_SchudleItems.find(action.Id());
    if (found != m_SchudleItems.end()) found->second->isStop = true;
}

// For an action already in the map only the pause is lifted: the new time and loopCount are
// ignored, and the count of runs done carries on.
void SchudleManger::StartLoopSchudle(const SchudleAction& action, float time, int32_t loopCount) {
    if (!action) return;
    const auto found = m_SchudleItems.find(action.Id());
    if (found != m_SchudleItems.end()) {
        found->second->isStop = false;
        return;
    }
    Add(action, time, true, loopCount);
}

void SchudleManger::ClearAll() {
    m_SchudleItems.clear();
}

void SchudleManger::MustExecuteSchudle(const SchudleAction& action, float time) {
    StartRoutine(RunOnce(action, time));
}

bool SchudleManger::IsSchudled(const SchudleAction& action) const {
    return action && m_SchudleItems.contains(action.Id());
}

void SchudleManger::Add(const SchudleAction& action, float time, bool isLoop, int32_t loopCount) {
    auto item = std::make_shared<SchudelItem>(SchudelItem{action, time, isLoop, loopCount});
    m_SchudleItems[action.Id()] = item;
    StartRoutine(Run(std::move(item)));
}

// Compares the item and not just the key. An action removed and scheduled again during a wait has
// a new item, so the old routine ends instead of running it as well.
bool SchudleManger::IsCurrent(const ItemPtr& item) const {
    const auto found = m_SchudleItems.find(item->action.Id());
    return found != m_SchudleItems.end() && found->second == item;
}

void SchudleManger::Remove(const ItemPtr& item) {
    if (IsCurrent(item)) m_SchudleItems.erase(item->action.Id());
}

rt::Routine SchudleManger::Run(ItemPtr item) {
    if (!item->isLoop) {
        co_await rt::WaitSeconds(item->time);
        if (!IsCurrent(item)) co_return;
        // Removed before the call, so the action may schedule itself again.
        Remove(item);
        item->action();
        co_return;
    }
    while (IsCurrent(item)) {
        if (item->isStop) {
            co_await rt::NextFrame();
            continue;
        }
        // The pause is read before this wait, so a stop set during it takes effect after the run
        // already due.
        co_await rt::WaitSeconds(item->time);
        if (!IsCurrent(item)) co_return;
        item->action();
        ++item->aleryLoopCount;
        // Counted after the run, so a loopCount of 1 or less still gives one run.
        if (item->aleryLoopCount >= item->loopCount) {
            Remove(item);
            co_return;
        }
    }
}

rt::Routine SchudleManger::RunOnce(SchudleAction action, float time) {
    co_await rt::WaitSeconds(time);
    if (action) action();
}

}  // namespace bingo
