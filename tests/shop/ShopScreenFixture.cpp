/*
 * Drives the launched game for the shop tests: SetUp brings it to the lobby, and the helpers then
 * push panels, tap by path and read back what the scene, the wallet, the save file and the
 * recorded sounds hold. Find resolves a path to one live object, and TextOf builds on it. Wallet
 * reaches the live object in memory while SavedWallet parses the file, so a test can tell a change
 * that was made from one that was also saved.
 */
#include "shop/ShopScreenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "record/IOHelper.h"
#include "record/RecordManager.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/Text.h"
#include "shell/UIManager.h"

namespace shoptest {

void ShopScreenTest::SetUp() {
    StartupTest::SetUp();
    AcceptTermsBeforeLaunch();
    FinishTutorialBeforeLaunch();
    // Comes after the terms and the tutorial, so an override can still change what they prepared,
    // and before Launch, so the game starts with the result.
    BeforeLaunch();
    Launch();
    // Up to six seconds more when no interstitial loads.
    ASSERT_TRUE(RunUntil([&] { return Panels() == std::vector<std::string>{"Lobby"}; }, 14));
    runner->Step();  // the lobby's first frame starts the purchases
}

void ShopScreenTest::Open(bingo::UIPanelType kind) {
    bingo::UIManager::Instance().PushPanel(kind);
    runner->Wait(0.6);
}

void ShopScreenTest::Tap(const std::string& path) {
    std::string whyNot;
    ASSERT_TRUE(runner->Tap(path, &whyNot)) << whyNot;
    runner->Step();
}

bool ShopScreenTest::Tappable(const std::string& path) {
    const auto paths = runner->TappablePaths();
    // A path tail counts only from a '/' on: "Close" matches "Content/Close" but not "AutoClose".
    // The size check comes first because the subtraction would wrap for a shorter p.
    return std::any_of(paths.begin(), paths.end(), [&](const std::string& p) {
        return p == path || (p.size() > path.size() &&
                             p.compare(p.size() - path.size(), path.size(), path) == 0 &&
                             p[p.size() - path.size() - 1] == '/');
    });
}

rt::GameObject* ShopScreenTest::Find(const std::string& path) const {
    rt::Scene& scene = rt::Engine::Current()->GetScene();
    rt::GameObject* found = nullptr;
    for (rt::GameObject* object : scene.FindByPathTail(path)) {
        if (!object->ActiveInHierarchy() || object->IsBeingDestroyed()) continue;
        // A second live match gives nullptr, so an ambiguous path reads as missing instead of
        // picking whichever object comes first.
        if (found) return nullptr;
        found = object;
    }
    return found;
}

std::string ShopScreenTest::TextOf(const std::string& path) const {
    rt::GameObject* object = Find(path);
    if (!object) return "(no object " + path + ")";
    const rt::Text* text = object->GetComponentInChildren<rt::Text>();
    return text ? text->GetText() : "(no text at " + path + ")";
}

bingo::CashAsset& ShopScreenTest::Wallet() const {
    return bingo::RecordManager::Instance().GetCashAsset();
}

bingo::CashAsset ShopScreenTest::SavedWallet() const {
    std::string whyNot;
    const auto parsed =
        bingo::IOHelper::GetData(bingo::RecordManager::RecordPath_CashAsset().string(), &whyNot);
    EXPECT_TRUE(parsed && parsed->wallet) << whyNot;
    // EXPECT_TRUE lets the test go on after a failure, so an unreadable save yields a default
    // wallet rather than a null dereference.
    return parsed && parsed->wallet ? *parsed->wallet : bingo::CashAsset{};
}

int ShopScreenTest::EffectsPlayed(const std::string& name) {
    auto& audio = runner->Backend().RecordedAudio();
    const auto played = audio.Played();
    // Forgets the sounds of every name, not just the one asked for: asking for a second name
    // afterwards counts only what is played from here on.
    audio.ClearPlayed();
    return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const auto& sound) {
        return sound.kind == rt::PlayedSound::Kind::Effect &&
               (sound.clip == name || sound.clip.ends_with("/" + name));
    }));
}

void ShopScreenTest::Shot(const std::string& name) {
    const char* folder = std::getenv("BINGO_SHOTS");
    if (!folder) return;
    std::string whyNot;
    EXPECT_TRUE(runner->Screenshot(std::filesystem::path(folder) / (name + ".png"), &whyNot))
        << whyNot;
}

}  // namespace shoptest
