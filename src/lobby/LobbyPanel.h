// The lobby, the home screen at the bottom of the stack whenever no round runs: the strip of
// twelve stage cards, the buttons that open the other screens, the free chip bonus and the
// top bar. It opens the quit dialog on the back key, tells the game about focus changes, saves
// the record whenever it comes back into view and then checks whether to ask for a rating.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "runtime/core/Handle.h"
#include "runtime/core/Routine.h"
#include "shell/BasePanel.h"

namespace rt {
class CanvasGroup;
}

namespace bingo {

class CenterOnChild;
class FreeBonus;
class StageCardItem;
class TopBar;

class LobbyPanel : public BasePanel {
  public:
    static constexpr int32_t kStageCount = 12;
    static constexpr double kRateCheckDelaySeconds = 1.0;
    static constexpr int32_t kRateMinLevel = 3;
    static constexpr double kRateMinDays = 3;
    static constexpr float kRateRewardChips = 1000;

    void OnEnter() override;
    void OnPause() override;
    void OnResume() override;
    void OnExit() override;

    // ---- buttons and the strip (bound in the template) -----------------------------------------
    void OnSelectStage(int32_t index);
    // A button that opens the kind named by the text ("Achievement"); other texts are ignored.
    void OnPushPanel(const std::string& panelTypeString);
    void OnClickEarnBtn();
    void OnClickLeftArrow();
    void OnClickRightArrow();
    // The strip centred another cell.
    void Delegate_ChangeSelect(int32_t itemIndex);

    bool IsCanEnterStage(int32_t index) const;
    // A fresh round on the stage (what opening its bet screen starts with).
    static void PushGameData(int32_t index);
    void CheckShowRatePanel();

    int32_t CurCenterIndex() const { return _curCenterIndex; }
    TopBar* GetTopBar() const;
    StageCardItem* Item(int32_t stage) const;

    // ---- the layout (wired by the template) --------------------------------------------------
    rt::ObjectHandle m_uiTransTopBarAddto;
    std::array<rt::Ref<StageCardItem>, kStageCount> uiItemArray;
    rt::Ref<CenterOnChild> uiStrip;
    rt::Ref<FreeBonus> uiFreeBonus;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

  private:
    void SetInput(bool on);
    void StopRateCheck();

    rt::Ref<rt::CanvasGroup> canvasGroup;
    rt::Ref<TopBar> topBar_;
    int32_t _curCenterIndex = 1;
    rt::RoutineHandle rateCheck_;
};

}  // namespace bingo
