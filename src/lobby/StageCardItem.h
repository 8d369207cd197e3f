// One stage card of the lobby's strip: the stage's picture and number, a lock with the level
// that opens it, and for a jackpot stage the running jackpot in its short form (refreshed
// every second) in place of the column-ball pattern.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Handle.h"

namespace rt {
class Image;
class Text;
}  // namespace rt

namespace bingo {

class StageCardItem : public rt::Behaviour {
  public:
    static constexpr const char* kPatternName = "Pattern";
    static constexpr double kJackpotRefreshSeconds = 1.0;

    // Fills the card for stage `index` (1 to 12).
    void FillWithData(int32_t index);
    int32_t StageIndex() const { return _stageIndex; }
    bool IsJackpotStage() const { return _isJackpotStage; }
    bool IsLocked() const;

    // Up to 100,000 grouped; then K, M or B with one optional decimal and a coloured letter.
    static std::string FormatNumberToShortString(uint64_t value);

    // ---- the layout (wired by the template) ----------------------------------------------------
    rt::Ref<rt::Image> uiImgCard;
    rt::Ref<rt::Text> uiTextStageNum;
    rt::ObjectHandle uiGmObjLock;
    rt::Ref<rt::Text> uiTextUnlockLevel;
    rt::ObjectHandle uiGmObjJackpot;
    rt::Ref<rt::Text> uiTextJackpot;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void FreshJackpotAward();

    int32_t _stageIndex = 1;
    bool _isJackpotStage = false;
    double _lastFreshTime = 0;
    rt::ObjectHandle pattern_;
};

}  // namespace bingo
