// The items of the award queue: one award screen each, opened when the queue reaches it. An
// item is created waiting; opening its screen makes it doing; the screen's close message
// finishes it, and the queue then lets it go.
#pragma once

#include <cstdint>
#include <string>

namespace bingo {

enum class OperationState : int32_t { None = 0, Wait = 1, Doing = 2, Finish = 3 };

class OperationItem {
  public:
    virtual ~OperationItem() = default;

    OperationState State() const { return state_; }
    void SetState(OperationState state) { state_ = state; }

    // Opens the item's screen; the base only marks the item doing.
    virtual void OnOperation();
    // What the item awards, for the state dump ("Upgrade", "TaskAward", "Puzzles").
    virtual std::string Kind() const = 0;

  protected:
    OperationItem() = default;

  private:
    OperationState state_ = OperationState::Wait;
};

// A level-up from OldLevel to NewLevel.
class OperationItemUpgrade : public OperationItem {
  public:
    OperationItemUpgrade(int32_t oldLv, int32_t newLv) : OldLevel(oldLv), NewLevel(newLv) {}
    void OnOperation() override;
    std::string Kind() const override { return "Upgrade"; }

    int32_t OldLevel;
    int32_t NewLevel;
};

// A reached goal: AwardType 0 daily, 1 weekly; AwardId the goal's id.
class TaskAwardOperationItem : public OperationItem {
  public:
    TaskAwardOperationItem(int32_t type, int32_t id) : AwardType(type), AwardId(id) {}
    void OnOperation() override;
    std::string Kind() const override { return "TaskAward"; }

    int32_t AwardType;
    int32_t AwardId;
};

// A completed puzzle and the chips it paid.
class OperationItemPuzzles : public OperationItem {
  public:
    explicit OperationItemPuzzles(uint64_t award) : PuzzlesAward(award) {}
    void OnOperation() override;
    std::string Kind() const override { return "Puzzles"; }

    uint64_t PuzzlesAward;
};

}  // namespace bingo
