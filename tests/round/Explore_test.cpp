/*
 * Plays a six-card round from the lobby into the remedy and saves a picture of each phase, then
 * prints the start of the state dump; it asserts only that each state comes in time, so the
 * pictures are for looking at.
 */
#include "engine/GameManager.h"
#include "round/GamePanel.h"
#include "round/RoundFixture.h"

namespace roundtest {

TEST_F(RoundTest, Explore) {
    LaunchToLobby();
    StartRound({1, 1, 6, {bingo::ObjectType::DoubleXp}});
    const std::string dir = std::string(BINGO_BINARY_DIR) + "/explore/";
    runner->Wait(0.5);
    std::string why;
    runner->Screenshot(dir + "prepare.png", &why);
    ASSERT_TRUE(RunUntilState(bingo::FSM_State::CS_STATE_COUNTDOWN, 5));
    runner->Wait(1.1);
    runner->Screenshot(dir + "countdown.png", &why);
    ASSERT_TRUE(RunUntilState(bingo::FSM_State::CS_STATE_OPERATION, 8));
    for (int i = 0; i < 12; ++i) {
        runner->Wait(1.0);
        TapCalledNumbersOnPage();
    }
    runner->Screenshot(dir + "play.png", &why);
    // The rest of the draw is waited out, not skipped, hence the long limit.
    ASSERT_TRUE(RunUntilState(bingo::FSM_State::CS_STATE_REMEDY, 40));
    runner->Wait(1.5);
    runner->Screenshot(dir + "remedy.png", &why);
    std::cout << runner->Dump().dump().substr(0, 2000) << "\n";
}

}  // namespace roundtest
