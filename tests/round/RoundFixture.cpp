/*
 * Drives a round from the outside by stepping the runner and tapping through it, while reading
 * progress straight from the panel and the GameManager. The starting helpers build on one another:
 * the lobby first, then the round, then the draw, from which the remedy can be reached. The panel
 * is looked up in the scene on each use, so no pointer to it outlives the screen. The waits are
 * bounded by a time limit. A failed ASSERT leaves only the helper it stands in, so the caller's
 * next line still runs.
 */
#include "round/RoundFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/Cell.h"
#include "engine/GameManager.h"
#include "record/RecordManager.h"
#include "round/GamePanel.h"
#include "round/LC_Ball.h"
#include "round/LC_Card.h"
#include "round/LC_Cell.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Image.h"
#include "tables/SysDefine.h"

namespace roundtest {

using bingo::GameManager;

void RoundTest::LaunchToLobby() {
    AcceptTermsBeforeLaunch();
    FinishTutorialBeforeLaunch();
    Launch();
    ASSERT_TRUE(RunUntil([&] { return Panels() == std::vector<std::string>{"Lobby"}; }, 8.0));
    // The lobby's first frame starts the store.
    runner->Step();
    bingo::RecordManager::Instance().SetHatchIntervalTime(1);
}

void RoundTest::StartRound(const Choice& choice) {
    ASSERT_TRUE(testsupport::StartRoundAsThePowerupsScreenDoes(choice));
    ASSERT_NE(Panel(), nullptr);
}

void RoundTest::StartAndReachDraw(const Choice& choice) {
    LaunchToLobby();
    StartRound(choice);
    ASSERT_TRUE(RunUntilState(bingo::FSM_State::CS_STATE_OPERATION, 10));
    // The first ball comes on the draw's first frame.
    runner->Step();
    ASSERT_EQ(GameManager::Instance().m_outBall.size(), 1u);
}

// The target counts from the balls already out, and the limit grows with n: for 3 balls it is 16
// seconds.
bool RoundTest::WaitForBalls(int n) {
    const size_t target = GameManager::Instance().m_outBall.size() + static_cast<size_t>(n);
    return RunUntil([&] { return GameManager::Instance().m_outBall.size() >= target; },
                    5.0 * n + 1);
}

void RoundTest::SkipToRemedy() {
    // With no balls left to call the draw has nothing to wait for, so the remedy is due within two
    // seconds.
    GameManager::Instance().HatchBallLeftNum = 0;
    ASSERT_TRUE(RunUntilState(bingo::FSM_State::CS_STATE_REMEDY, 2));
}

void RoundTest::RunToRemedySeconds(int seconds) {
    // The match is exact, so call this while the clock still shows at least this many seconds. The
    // round screen must be up, as the panel is read unchecked.
    ASSERT_TRUE(RunUntil([&] { return Panel()->RemedySeconds() == seconds; }, 50));
}

rt::GameObject* RoundTest::Find(const std::string& tail) {
    const auto found = rt::Engine::Current()->GetScene().FindByPathTail(tail);
    // Two matches also give nullptr, so an ambiguous tail reads as not shown.
    return found.size() == 1 ? found.front() : nullptr;
}

int RoundTest::ExtraBallsInTray() const {
    int extra = 0;
    for (const bingo::LC_Ball* ball : Panel()->TrayBalls()) {
        extra += ball->m_uiImage->GetSprite()->path == bingo::SysDefine::Res_BallIcon_extra;
    }
    return extra;
}

rt::Rect RoundTest::ScreenRect(const rt::GameObject& object) {
    const rt::RectTransform& transform = object.Transform();
    const rt::Rect local = transform.LocalRect();
    const rt::Affine world = transform.WorldMatrix();
    const rt::Vec2 a = world.Apply({local.x, local.y});
    const rt::Vec2 b = world.Apply({local.x + local.width, local.y + local.height});
    constexpr float kScreenHeight = 750;
    // The scene's y runs up, so the higher corner becomes the top edge: corners at y 100 and 150
    // give a top of 600 and a height of 50. Taking min, max and abs keeps the size positive under
    // a mirrored scale.
    return {std::min(a.x, b.x), kScreenHeight - std::max(a.y, b.y), std::abs(b.x - a.x),
            std::abs(b.y - a.y)};
}

bingo::GamePanel* RoundTest::Panel() const {
    rt::Engine* engine = rt::Engine::Current();
    return engine ? engine->GetScene().FindObjectOfType<bingo::GamePanel>() : nullptr;
}

bingo::FSM_State RoundTest::State() const {
    const bingo::GamePanel* panel = Panel();
    // Without a panel the state reads as NONE, which lets RunUntilState poll before the round
    // screen exists.
    return panel ? panel->CurrentState() : bingo::FSM_State::CS_STATE_NONE;
}

bool RoundTest::RunUntilState(bingo::FSM_State state, double maxSeconds) {
    return RunUntil([&] { return State() == state; }, maxSeconds);
}

void RoundTest::TapPath(const std::string& path) {
    std::string whyNot;
    ASSERT_TRUE(runner->Tap(path, &whyNot)) << whyNot;
}

bingo::LC_Cell* RoundTest::CellView(int card, int col, int row) const {
    bingo::LC_Card* view = Panel() ? Panel()->CardView(card) : nullptr;
    // Cells are numbered column by column: column 3, row 2 is cell 17.
    return view ? view->CellAt(col * 5 + row) : nullptr;
}

void RoundTest::TapThroughTheDraw() {
    const GameManager& round = GameManager::Instance();
    // Starting from zero makes balls drawn before the call count as new after the first step.
    size_t seen = 0;
    while (State() == bingo::FSM_State::CS_STATE_OPERATION) {
        runner->Step();
        if (round.m_outBall.size() != seen) {
            seen = round.m_outBall.size();
            TapCalledNumbersOnPage();
        }
    }
}

int RoundTest::TapCalledNumbersOnPage() {
    GameManager& round = GameManager::Instance();
    const int page = Panel()->CardPageIndex();
    int taps = 0;
    // A page holds two cards, and the last may hold one: with 3 cards, page 1 covers card 2 alone.
    for (int card = 2 * page; card < 2 * page + 2 && card < round.PlayCardNum; ++card) {
        if (round.IsLockBingoLimit(card)) continue;
        for (int q = 0; q < 25; ++q) {
            bingo::LC_Cell* cell = CellView(card, q / 5, q % 5);
            const bingo::Cell* record = cell ? cell->Record() : nullptr;
            // Lighten is read just before each tap, so a cell daubed meanwhile is passed over.
            if (!record || record->Lighten || !round.IsExistBall(record->CellId)) continue;
            TapPath(cell->GetGameObject().Path());
            ++taps;
        }
    }
    return taps;
}

void RoundTest::ShowPage(int page) {
    for (int tries = 0; tries < 3 && Panel()->CardPageIndex() != page; ++tries) {
        TapPath("PageSwitch/Switch");
        // Gives the switch time to finish before the page index is read again.
        runner->Wait(0.4);
    }
    ASSERT_EQ(Panel()->CardPageIndex(), page);
}

std::vector<std::string> RoundTest::TakeEffects() {
    std::vector<std::string> effects;
    const auto& played = runner->Backend().RecordedAudio().Played();
    for (size_t i = effectsSeen_; i < played.size(); ++i) {
        if (played[i].kind == rt::PlayedSound::Kind::Effect) effects.push_back(played[i].clip);
    }
    // Moves past sounds of other kinds too, so a call whose result is dropped clears the way for
    // the next one.
    effectsSeen_ = played.size();
    return effects;
}

}  // namespace roundtest
