/*
 * Tests the loader that finds resources by path and the pool that hands out reusable objects, both
 * with a ball prefab registered in code. The loader tests compare returned pointers, the number of
 * cached entries and the captured log. The pool tests take objects through spawn, unspawn and
 * spawn again, with a component on the ball counting the notices it gets.
 */
#include <string>
#include <vector>

#include "common/Debuger.h"
#include "shell/ObjectPool.h"
#include "shell/ResourcesManager.h"
#include "shell/ReusbleObject.h"
#include "shell/ShellFixture.h"

namespace {

using bingo::ObjectPool;
using bingo::ResourcesManager;
using bingo::TemplateAsset;
using bingo::TextAsset;

// Counts what the pool tells it.
class CountingBall : public bingo::ReusbleObject {
  public:
    void OnSpawn() override { ++spawns; }
    void OnUnspawn() override { ++unspawns; }
    int spawns = 0;
    int unspawns = 0;
};

class ResourcesPoolTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        bingo::Debuger::SetDebugEnable(true);
        templates().Register("Prefabs/Ball", "Ball",
                             [](rt::GameObject& root) { root.AddComponent<CountingBall>(); });
        rt::GameObject& host = scene().CreateObject("ObjectPool");
        pool = &host.AddComponent<ObjectPool>();
        // Some tests compare the whole log, so lines written during the set-up must not remain in
        // it.
        logLines.clear();
    }
    ObjectPool* pool = nullptr;
};

TEST_F(ResourcesPoolTest, TheLoaderLivesOnItsOwnObject) {
    ResourcesManager* loader = ResourcesManager::GetInstance();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->GetGameObject().Name(), "_ResourceMgr");
    EXPECT_EQ(ResourcesManager::GetInstance(), loader);
}

TEST_F(ResourcesPoolTest, OnlyCachedLoadsAreKeptAndATypeMismatchGivesNothing) {
    ResourcesManager& loader = *ResourcesManager::GetInstance();
    EXPECT_NE(loader.LoadResource<TemplateAsset>("Prefabs/Ball", false), nullptr);
    EXPECT_EQ(loader.CachedCount(), 0u);
    auto cached = loader.LoadResource<TemplateAsset>("Prefabs/Ball", true);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->name, "Ball");
    EXPECT_EQ(loader.CachedCount(), 1u);
    // Passing false means "do not store", not "do not look": an entry that is already cached is
    // still returned, as the same object.
    EXPECT_EQ(loader.LoadResource<TemplateAsset>("Prefabs/Ball", false), cached);
    EXPECT_EQ(loader.LoadResource<TextAsset>("Prefabs/Ball", true), nullptr)
        << "the cached resource is not a text";
    EXPECT_TRUE(logLines.empty());
}

TEST_F(ResourcesPoolTest, MissingResourcesAreReportedWithTheirPath) {
    ResourcesManager& loader = *ResourcesManager::GetInstance();
    // A failed load leaves no entry behind, even though caching was asked for.
    EXPECT_EQ(loader.LoadResource<TemplateAsset>("Prefabs/Nothing", true), nullptr);
    EXPECT_EQ(loader.CachedCount(), 0u);
    EXPECT_EQ(logLines,
              std::vector<std::string>{"ResourcesManager/GetInstance()/TResource "
                                       "提取的资源找不到，请检查。 path=Prefabs/Nothing"});
    logLines.clear();
    EXPECT_EQ(loader.LoadAsset("Prefabs/Nothing", false), nullptr);
    EXPECT_EQ(logLines.size(), 1u) << "the load error is the only message";
}

TEST_F(ResourcesPoolTest, LoadAssetBuildsACopyOfTheTemplate) {
    rt::GameObject* ball = ResourcesManager::GetInstance()->LoadAsset("Prefabs/Ball", false);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->Name(), "Ball(Clone)");
    EXPECT_NE(ball->GetComponent<CountingBall>(), nullptr);
}

TEST_F(ResourcesPoolTest, ASpawnReusesTheEarliestInactiveObject) {
    rt::GameObject* first = pool->Spawn("Ball");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Parent(), &pool->GetGameObject());
    EXPECT_EQ(first->GetComponent<CountingBall>()->spawns, 1);

    rt::GameObject* second = pool->Spawn("Ball");
    EXPECT_NE(second, first) << "the first is still in use";
    rt::GameObject* third = pool->Spawn("Ball");

    // Returned in the opposite order to their creation, so that list order and order of return
    // give different answers for the next spawn.
    pool->Unspawn(*third);
    pool->Unspawn(*first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->GetComponent<CountingBall>()->unspawns, 1);
    EXPECT_EQ(pool->Spawn("Ball"), first) << "earliest in list order, not last returned";
    EXPECT_EQ(first->GetComponent<CountingBall>()->spawns, 2);
    EXPECT_EQ(pool->Spawn("Ball"), third);
    // The count covers objects in use as well as idle ones, and the two reuses above did not add
    // to it.
    EXPECT_EQ(pool->Pool("Ball")->Count(), 3u);
    EXPECT_EQ(pool->Pool("Ball")->Name(), "Ball");
}

TEST_F(ResourcesPoolTest, ThePoolIgnoresStrangersAndSurvivesLostObjects) {
    rt::GameObject& stranger = scene().CreateObject("Stranger");
    pool->Unspawn(stranger);
    EXPECT_TRUE(stranger.ActiveSelf());

    rt::GameObject* ball = pool->Spawn("Ball");
    // The ball is destroyed behind the pool's back, and the frame lets that take effect before the
    // next spawn.
    scene().Destroy(*ball);
    Frame();
    rt::GameObject* fresh = pool->Spawn("Ball");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->ActiveSelf());
    // One entry, not two: the lost ball was dropped from the list when the fresh one joined it.
    EXPECT_EQ(pool->Pool("Ball")->Count(), 1u);

    // An unknown name gives no object and leaves no empty pool registered under that name.
    EXPECT_EQ(pool->Spawn("Nothing"), nullptr);
    EXPECT_EQ(pool->Pool("Nothing"), nullptr);
}

}  // namespace
