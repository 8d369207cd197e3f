// The screen after every finished round. It pays the whole round the moment it opens (the round's
// winnings, doubled by the powerups, one counted round on the level ladder, the new puzzle
// pieces and a completed puzzle's chips: RoundPayout, one write), then shows the payment: the
// four amounts count up, their icons fly into its top bar, whose counters count up as each kind
// lands, and the pieces jump into the stage's puzzle picture. It drives the award queue (level-up
// and puzzle screens, one after another) once the show is over, opens the won treasure boxes with
// keys, and leads back to the lobby or on to the next bet of the same stage.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/MessageCenter.h"
#include "engine/RoundPayout.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Math.h"
#include "shell/BasePanel.h"
#include "tables/ObjectType.h"

namespace rt {
class CanvasGroup;
class Image;
class Text;
}  // namespace rt

namespace bingo {

class Box;
class PuzzleCardBase;
class TopBar;

class SummaryPanel : public BasePanel {
  public:
    // Most icons flown per award kind.
    static constexpr int32_t FlyAwardIconMaxNum = 10;
    static constexpr double _flyUpdateDuration = 0.3;

    // Continue choices since the application started (every second one shows an ad).
    static int32_t& continueTwice();

    void OnEnter() override;
    void OnPause() override;
    void OnResume() override;
    void OnExit() override;

    // ---- Buttons ------------------------------------------------------------------------------
    void OnClickContinue();
    void OnClickToLobby();
    void OnClickBox();
    void OnClickOpen();
    void OnClickReturn();

    // ---- Box animation events -----------------------------------------------------------------
    void CB_OpenAnimComplete();
    void CB_GotAnimComplete_Coin();
    void CB_GotAnimComplete_Chips();
    // An opened box's prize ("OpenBox" with MsgInfo_OpenBox_GotCoin or _GotChips).
    void Delegate_GotAward(const KeyValuesUpdate& kv);

    // What the state dump shows while the summary is open.
    nlohmann::json DumpState() const;

    // The values the four award texts show.
    int32_t Exp() const { return _exp; }
    int32_t Coin() const { return _coin; }
    int32_t Chips() const { return _chips; }
    int32_t Puzzles() const { return _puzzles; }
    void SetExp(int32_t value);
    void SetCoin(int32_t value);
    void SetChips(int32_t value);
    void SetPuzzles(int32_t value);
    // The show is over: the box can be opened and the way out is shown.
    bool AnimOver() const { return _animOver; }
    TopBar* GetTopBar() const;

    // ---- Parts, wired by the template -----------------------------------------------------------
    rt::Ref<rt::Text> uiTextExp, uiTextCoin, uiTextChips, uiTextPuzzles;
    rt::Ref<rt::Text> uiTextPuzzleAward;
    rt::Ref<rt::Image> uiImageBackground;
    // Where each kind's icons start, and the puzzle picture's place.
    rt::ObjectHandle expHolder, coinHolder, chipsHolder, piecesHolder, puzzleHolder;
    rt::ObjectHandle topBarHolder;
    rt::ObjectHandle functionButtons;
    rt::ObjectHandle boxButton;
    rt::Ref<rt::Text> uiTextBoxCount;
    // The box opening: its overlay, the box, the key count, the open and return buttons, the
    // plate of the last prize, the prize's flying icon and where the rising key text goes.
    rt::ObjectHandle boxOverlay;
    rt::Ref<Box> box;
    rt::Ref<rt::Text> uiTextKeyCount;
    rt::ObjectHandle openButton, returnButton;
    rt::ObjectHandle finalAward;
    rt::Ref<rt::Image> uiImageFinalAward;
    rt::Ref<rt::Text> uiTextFinalAward;
    rt::Ref<rt::Image> uiImageFlyIcon;
    rt::ObjectHandle riseKeyHolder;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // One box's prize, drawn when the keys are taken.
    struct BoxPrize {
        bool coin = false;
        int32_t amount = 0;
    };
    enum class Exit { None, Lobby, Continue };

    void SetInput(bool on);
    void StopListening();
    // The award show, scheduled from the first frame.
    void StartAwardShow();
    void SetUpPuzzle();
    void RefreshPuzzle(const std::string& dataStr);
    void FlyIcons(ObjectType kind, rt::GameObject* holder, int32_t count, double start,
                  double step);
    void Rise(rt::GameObject* holder, const char* words, double at);
    // A kind of the payment lands in the top bar (each once).
    void DoGiveAward(ObjectType kind);
    void ShowOver();
    // The box opening.
    void EnterBoxOpening();
    void LeaveBoxOpening();
    void UpdateBoxOpening();
    void FinishBoxOpening();
    bool BoxesLeftToOpen() const;
    // The way out: whatever has not landed lands, the round resets for the same stage and the
    // stack is emptied; then the lobby (and the bet screen) come, after an ad where due.
    void Leave(Exit exit);
    void LeaveSteps();

    // The payment made on entry.
    RoundPayout::Paid paid_;
    int32_t _expAward = 0, _coinAward = 0, _chipsAward = 0;
    int32_t _exp = 0, _coin = 0, _chips = 0, _puzzles = 0;
    int32_t _stageIndex = 1;
    int32_t _puzzleCardSize = 0;
    int32_t _puzzleAwardValue = 0;
    int32_t _gotBox = 0;
    bool _animOver = false;
    std::array<bool, 4> landed_{};
    rt::Ref<TopBar> topBar;
    rt::Ref<PuzzleCardBase> puzzleCard_;

    bool _openBox = false;
    bool _bReady = false;
    int32_t _waitOpenBoxNum = 0;
    double _lastUpdateTime = 0;
    rt::Vec3 _flyFromPos{};
    std::deque<BoxPrize> prizes_;
    Exit pendingExit_ = Exit::None;

    rt::Ref<rt::CanvasGroup> canvasGroup_;
    DelMessageDelivery openBoxHandler_;
    bool listening_ = false;
};

}  // namespace bingo
