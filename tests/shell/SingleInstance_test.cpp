/*
 * Pins down two ways to reach a manager that exists once: one accessor makes its manager on
 * demand, the other just reports a component that has already woken in the scene. Both are run in
 * the shell fixture's engine, where destroying an object takes effect once a frame has run. The
 * tests follow an instance from its first lookup through destruction to a registry reset.
 */
#include "common/SingleObject.h"
#include "common/SingletonComponent.h"
#include "shell/ShellFixture.h"

namespace {

class SelfMadeManager : public bingo::SingleObject<SelfMadeManager> {};

class PlacedManager : public bingo::SingletonComponent<PlacedManager> {
  public:
    int awakeCalls = 0;

  protected:
    void OnSingletonAwake() override { ++awakeCalls; }
};

using SingleInstanceTest = shelltest::ShellFixture;

TEST_F(SingleInstanceTest, ASelfMadeManagerLivesOnTheGameManagerObject) {
    SelfMadeManager* made = SelfMadeManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject().Name(), "[GameManager]");
    EXPECT_EQ(made->GetGameObject().Parent(), nullptr);
    EXPECT_EQ(SelfMadeManager::Instance(), made);

    // The frame after Destroy lets the object really go, so the next accessor call has to notice
    // the loss.
    scene().Destroy(made->GetGameObject());
    Frame();
    SelfMadeManager* again = SelfMadeManager::Instance();
    ASSERT_NE(again, nullptr) << "a destroyed manager is made again, not read after free";
    EXPECT_NE(again->GetGameObject().Handle(), rt::ObjectHandle{});
}

TEST_F(SingleInstanceTest, ASelfMadeManagerPrefersOneAlreadyInTheScene) {
    rt::GameObject& host = scene().CreateObject("ClientAPP");
    auto& placed = host.AddComponent<SelfMadeManager>();
    EXPECT_EQ(SelfMadeManager::Instance(), &placed);
    EXPECT_EQ(scene().Find("[GameManager]"), nullptr);
}

TEST_F(SingleInstanceTest, ASelfMadeManagerJoinsAnExistingGameManagerObject) {
    rt::GameObject& existing = scene().CreateObject("[GameManager]");
    EXPECT_EQ(&SelfMadeManager::Instance()->GetGameObject(), &existing);
}

TEST_F(SingleInstanceTest, APlacedManagerIsNeverMadeByItsAccessor) {
    EXPECT_EQ(PlacedManager::Instance(), nullptr);
    rt::GameObject& host = scene().CreateObject("Sound");
    // Switched off before the component is added, so Awake is held back and the unregistered state
    // can be seen.
    host.SetActive(false);
    auto& placed = host.AddComponent<PlacedManager>();
    EXPECT_EQ(PlacedManager::Instance(), nullptr) << "registered on creation (Awake), not before";
    host.SetActive(true);
    EXPECT_EQ(PlacedManager::Instance(), &placed);
    EXPECT_EQ(placed.awakeCalls, 1);

    scene().Destroy(host);
    Frame();
    EXPECT_EQ(PlacedManager::Instance(), nullptr);
}

TEST_F(SingleInstanceTest, AResetForgetsEveryInstance) {
    scene().CreateObject("Sound").AddComponent<PlacedManager>();
    ASSERT_NE(PlacedManager::Instance(), nullptr);
    // The object stays in the scene here: the accessor forgets it through the registry alone.
    rt::Registry::Global().Reset();
    EXPECT_EQ(PlacedManager::Instance(), nullptr);
}

}  // namespace
