/*
 * Runs the whole game for a goals test and gives it a wall clock made of now_ plus the game time
 * passed since the lobby launch. SetNow and MoveClock change only now_, so time keeps running on
 * top of what they set. The other helpers find scene objects by the tail of their path or read the
 * sounds the backend recorded.
 */
#include "GoalsFixture.h"

#include <cmath>
#include <cstdlib>

#include "record/LocalDate.h"
#include "record/RecordManager.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Text.h"
#include "shell/UIManager.h"

namespace goalstest {

rt::WallTime LocalTime(int year, int month, int day, int hour, int minute, double second) {
    rt::WallTime moment = bingo::LocalDate{year, month, day}.Midnight(3600);
    // The hour is widened first because the product outgrows 32 bits: 10:00 alone is
    // 36,000,000,000 microseconds.
    moment.unixMicros += (int64_t{hour} * 3600 + minute * 60) * 1000000 +
                         static_cast<int64_t>(std::llround(second * 1e6));
    return moment;
}

void GoalsFixture::SetUp() {
    StartupTest::SetUp();
    // Both must be done before the launch, since LaunchToLobby waits for the lobby to be the only
    // panel.
    AcceptTermsBeforeLaunch();
    FinishTutorialBeforeLaunch();
    now_ = LocalTime(2026, 4, 30);
}

void GoalsFixture::LaunchToLobby() {
    Launch();
    // The test's clock moves on with game time from now_.
    rt::GetClock().SetWallClock([this, startedAt = rt::GetClock().RealtimeSinceStartup()] {
        // now_ is read again at each call, so a later SetNow or MoveClock shows at once.
        rt::WallTime moment = now_;
        moment.unixMicros +=
            std::llround((rt::GetClock().RealtimeSinceStartup() - startedAt) * 1e6);
        return moment;
    });
    ASSERT_TRUE(RunUntil([&] { return Panels() == std::vector<std::string>{"Lobby"}; }, 8));
    runner->Step();
}

void GoalsFixture::SetNow(const rt::WallTime& now) {
    // The shown time already holds the elapsed game time, so now_ shifts by the difference. With
    // now_ at 12:00:00 and 5 s played, SetNow(13:00:00) puts now_ at 12:59:55 and the clock reads
    // 13:00:00.
    const rt::WallTime shown = rt::GetClock().LocalNow();
    now_.unixMicros += now.unixMicros - shown.unixMicros;
}

void GoalsFixture::MoveClock(double seconds) {
    now_.unixMicros += std::llround(seconds * 1e6);
}

bingo::CashAsset& GoalsFixture::Wallet() {
    return bingo::RecordManager::Instance().GetCashAsset();
}

void GoalsFixture::Push(bingo::UIPanelType type) {
    bingo::UIManager::Instance().PushPanel(type);
}

void GoalsFixture::Tap(const std::string& path) {
    std::string whyNot;
    ASSERT_TRUE(runner->Tap(path, &whyNot)) << whyNot;
}

bool GoalsFixture::Exists(const std::string& path) {
    return !rt::Engine::Current()->GetScene().FindByPathTail(path).empty();
}

int GoalsFixture::Played(const std::string& clip) {
    int times = 0;
    for (const rt::PlayedSound& sound : runner->Backend().RecordedAudio().Played()) {
        // Only the end of the clip's name has to match, so a folder in front of it makes no
        // difference.
        if (sound.kind == rt::PlayedSound::Kind::Effect && sound.clip.ends_with(clip)) ++times;
    }
    return times;
}

std::string GoalsFixture::TextOf(const std::string& path) {
    const auto found = rt::Engine::Current()->GetScene().FindByPathTail(path);
    if (found.size() != 1) return "<none>";
    auto* text = found.front()->GetComponent<rt::Text>();
    return text ? text->GetText() : "<no text>";
}

void GoalsFixture::Shot(const std::string& name) {
    const char* shots = std::getenv("BINGO_SHOTS");
    if (!shots) return;
    std::string whyNot;
    EXPECT_TRUE(runner->Screenshot(std::filesystem::path(shots) / (name + ".png"), &whyNot))
        << whyNot;
}

}  // namespace goalstest
