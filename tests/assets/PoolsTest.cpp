/*
 * Checks how game objects are pooled, cloned, destroyed after a delay and switched off when an
 * effect ends. A template written as a resource is loaded as the source; the pools hand out clones
 * of it, track those in use under a key, and hand returned ones out again. The timing tests add
 * components and then run the engine frame by frame, at 30 frames a second. The game object pools
 * are shared instances, so those tests clear their keys or groups before relying on what they
 * hold.
 */
#include "AssetTestSupport.h"
#include "assets/AssetManager.h"
#include "assets/ObjectCloner.h"
#include "assets/pools/AutoDestroy.h"
#include "assets/pools/EffectLife.h"
#include "assets/pools/GameObjectPoolManager.h"
#include "assets/pools/Pool.h"
#include "assets/pools/PoolGameObject.h"
#include "engine/Engine.h"
#include "toolkit/Label.h"

namespace {

using assettest::AssetTest;

class PoolTest : public AssetTest {
protected:
    // The template must be written before it is loaded. A fatal failure here stops the test body
    // from running, so tests can use source without checking it.
    void SetUp() override {
        Resource("UI/point.tpl", R"({"name":"point","children":[{"name":"dot"}]})");
        source = AssetManager::LoadGameObject("UI/point");
        ASSERT_NE(source, nullptr);
        // The manager is shared, so objects pooled by an earlier test could otherwise be handed
        // out in place of new clones.
        pools.CleanAllObjs("LinkPoint");
    }
    GameObjectPoolManager& pools = GameObjectPoolManager::inst();
    engine::GameObject* source = nullptr;
};

TEST_F(PoolTest, ReturnedPointsAreReusedOldestFirst) {
    engine::GameObject* a = pools.GetGameObjectFromPool(source, "LinkPoint");
    engine::GameObject* b = pools.GetGameObjectFromPool(source, "LinkPoint");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "point");
    EXPECT_EQ(a->childCount(), 1u);
    EXPECT_EQ(pools.useds["LinkPoint"].size(), 2u);
    pools.ReturnAllObjes("LinkPoint");
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(pools.useds["LinkPoint"].empty());
    // Both objects are waiting now; a was taken first and comes out first, then b.
    EXPECT_EQ(pools.GetGameObjectFromPool(source, "LinkPoint"), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(pools.GetGameObjectFromPool(source, "LinkPoint"), b);
}

TEST_F(PoolTest, ReturningTwiceQueuesOnceAndDestroyedObjectsAreSkipped) {
    engine::GameObject* a = pools.GetGameObjectFromPool(source, "LinkPoint");
    pools.ReturnGameObjectPool(a, "LinkPoint");
    // The second return must not queue a again, or two later callers would be given the same
    // object.
    pools.ReturnGameObjectPool(a, "LinkPoint");
    EXPECT_EQ(pools.pools["LinkPoint"].size(), 1u);
    // The object is destroyed while it waits in the pool, so the next request has to pass over it
    // and make a new one.
    e.world().Destroy(a);
    engine::GameObject* fresh = pools.GetGameObjectFromPool(source, "LinkPoint");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, a);
    EXPECT_FALSE(fresh->destroyed());
}

TEST_F(PoolTest, ParentPlacementEmptyKeysAndCleaning) {
    engine::GameObject* parent = e.world().CreateGameObject("points");
    // Moves the source off the origin so the position check means something: a clone that kept
    // this offset would sit at (5, 5, 0) under its parent instead of at zero.
    source->transform().SetLocalPosition({5, 5, 0});
    engine::GameObject* p = pools.GetGameObjectFromPool(source, "LinkPoint", parent);
    EXPECT_EQ(p->parent(), parent);
    EXPECT_EQ(p->transform().localPosition(), glm::vec3(0));
    log.lines.clear();
    // With an empty key the caller still gets an object, but the manager logs it and does not
    // track it as in use.
    engine::GameObject* loose = pools.GetGameObjectFromPool(source, "");
    ASSERT_NE(loose, nullptr);
    EXPECT_TRUE(log.Has("key == null"));
    EXPECT_FALSE(pools.useds.contains(""));
    pools.ReturnAllObjes("never used");
    // Cleaning forgets the key without destroying p, which is still in use.
    pools.CleanAllObjs("LinkPoint");
    EXPECT_FALSE(pools.pools.contains("LinkPoint"));
    EXPECT_FALSE(p->destroyed());
}

TEST_F(PoolTest, TypedPoolsKeyByComponentType) {
    auto* label = source->AddComponent<toolkit::Label>();
    (void)label;
    GameObjectPoolManager::inst().CleanAllObjs<toolkit::Label>();
    // The clone comes from the template, which has no label: the pooled object gets none.
    EXPECT_EQ(pools.GetFromPool(label), nullptr);
    // The key is present although the call returned null, so finding a key in useds does not prove
    // that an object is in use.
    EXPECT_TRUE(pools.useds.contains(GameObjectPoolManager::TypeKey<toolkit::Label>()));
}

TEST_F(AssetTest, ClonesOfTemplateChildrenCarryTheirComponentsAndReferences) {
    Resource("UI/win.tpl", R"({"name":"win","children":[{"name":"item","position":[1,2,0],
        "components":[{"Label":{"text":"七"}}],"children":[{"name":"inner"}]}]})");
    engine::GameObject* win = AssetManager::LoadGameObject("UI/win");
    engine::GameObject* item = win->Find("item");
    ASSERT_NE(item, nullptr);
    // Differs from the template's (1, 2, 0), so the copy's position shows that the live value is
    // carried over.
    item->transform().SetLocalPosition({9, 9, 0});
    engine::GameObject* copy = ObjectCloner::Clone(item);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), win);
    EXPECT_EQ(copy->transform().localPosition(), glm::vec3(9, 9, 0));
    ASSERT_NE(copy->GetComponent<toolkit::Label>(), nullptr);
    EXPECT_EQ(copy->GetComponent<toolkit::Label>()->text(), "七");
    EXPECT_NE(copy->Find("inner"), nullptr);
    // A copy can be cloned in turn and still brings its components.
    engine::GameObject* again = ObjectCloner::Clone(copy);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetComponent<toolkit::Label>()->text(), "七");

    // An object built in code has no template to clone from: its name and children are still
    // copied, and a log line says so.
    engine::GameObject* plain = e.world().CreateGameObject("plain");
    e.world().CreateGameObject("kid", plain);
    engine::GameObject* shape = ObjectCloner::Clone(plain);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->name(), "plain");
    EXPECT_NE(shape->Find("kid"), nullptr);
    EXPECT_TRUE(log.Has("not made from a template"));
}

// ---- timed self-destruction ----

TEST_F(AssetTest, AutoDestroyCountsDownInFixedStepsAndRestartsOnAdd) {
    engine::GameObject* host = e.world().CreateGameObject("AutoDestroy");
    AutoDestroy* auto_ = host->AddComponent<AutoDestroy>();
    EXPECT_EQ(AutoDestroy::inst(), auto_);
    engine::GameObject* box = e.world().CreateGameObject("box");
    // A handle turns false once its object is destroyed, so it can be tested later where a raw
    // pointer could not.
    engine::Handle<engine::GameObject> other = e.world().CreateGameObject("other");
    engine::Handle<engine::GameObject> boxAlive = box;
    std::vector<std::string> done;
    EXPECT_TRUE(auto_->AddObject(box, 0.5f, [&](engine::GameObject* go) { done.push_back(go->name()); }));
    EXPECT_TRUE(auto_->AddObject(other.Get(), 0.2f));
    e.RunFrames(9);  // 0.3 s
    EXPECT_FALSE(other);
    // Adding box again returns false and replaces both its time and its callback. The new second
    // starts at 0.3 s, so box lives until about 1.3 s: still there after 24 frames (0.8 s), gone
    // after 44 (about 1.47 s).
    EXPECT_FALSE(auto_->AddObject(box, 1.0f, [&](engine::GameObject* go) { done.push_back("again " + go->name()); }));
    e.RunFrames(15);  // 0.8 s: the old 0.5 s would have passed
    EXPECT_TRUE(boxAlive);
    e.RunFrames(20);
    EXPECT_FALSE(boxAlive);
    // The first callback never ran; only the replacement did.
    EXPECT_EQ(done, std::vector<std::string>{"again box"});
    EXPECT_TRUE(auto_->list_auto_destroy_object.empty());

    engine::GameObject* kept = e.world().CreateGameObject("kept");
    auto_->AddObject(kept, 0.1f);
    EXPECT_TRUE(auto_->RemoveObject(kept));
    // A second removal finds nothing listed and returns false.
    EXPECT_FALSE(auto_->RemoveObject(kept));
    e.RunFrames(10);
    EXPECT_TRUE(engine::IsLive(kept));
}

// ---- effects ----

TEST_F(AssetTest, EffectsSwitchOffAfterTheirLifeAndReplayWhenEnabled) {
    engine::GameObject* fx = e.world().CreateGameObject("fx2");
    // Inactive while it is set up, so the callback and life are in place before the effect is
    // first enabled.
    fx->SetActive(false);
    auto* effect = fx->AddComponent<EffectLife>();
    int ended = 0;
    effect->OnEnd = [&] { ++ended; };
    effect->life = 0;
    fx->SetActive(true);
    e.RunFrames(1);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(ended, 1);

    // Ten frames use about 0.33 s of the 0.5 s. Stop holds the rest through twenty frames that
    // would have ended it, and ten more after Continue run it out.
    effect->life = 0.5f;
    fx->SetActive(true);
    e.RunFrames(10);
    EXPECT_TRUE(fx->activeSelf());
    effect->Stop();
    e.RunFrames(20);
    EXPECT_TRUE(fx->activeSelf());
    effect->Continue();
    e.RunFrames(10);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(ended, 2);
    fx->SetActive(true);
    // Enabling the object again refills the remaining life from life.
    EXPECT_FLOAT_EQ(effect->curLife, 0.5f);
}

// ---- general pools ----

TEST_F(AssetTest, GeneralObjectPoolByGroup) {
    PoolGameObject& pool = PoolGameObject::inst();
    pool.CleanGroup("g");
    // With no template and no loading asked for, the pool makes an empty object under a fixed
    // name.
    engine::GameObject* empty = pool.getObject("g", nullptr, false);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->name(), PoolGameObject::Null);
    pool.returnPool(empty, "g");
    EXPECT_FALSE(empty->activeSelf());
    EXPECT_EQ(pool.getObject("g", nullptr, false), empty);
    EXPECT_TRUE(empty->activeSelf());

    Resource("UI/thing.tpl", R"({"name":"thing"})");
    pool.CleanGroup("UI/thing");
    // Passing true makes the group name serve as the template path as well.
    engine::GameObject* thing = pool.getObject("UI/thing", nullptr, true);
    EXPECT_EQ(thing->name(), "thing");
    pool.returnPool(thing, "UI/thing");
    pool.CleanGroup("UI/thing");
    EXPECT_TRUE(thing->destroyed());
    // The cast selects the component overload; a null component is logged.
    pool.returnPool(static_cast<engine::Component*>(nullptr), "g");
    EXPECT_TRUE(log.Has("回收物体为空"));
}

TEST(Pool, PlainObjectsByClassName) {
    struct Bullet {
        int speed = 1;
    };
    Pool& pool = Pool::inst();
    auto a = pool.getObject<Bullet>("Bullet");
    a->speed = 9;
    pool.returnPool(a, "Bullet");
    EXPECT_EQ(pool.Count("Bullet"), 1u);
    // The returned bullet comes back with its speed still 9, so the pool does not reset fields.
    // The next request finds the pool empty and gets a new one with the default of 1.
    EXPECT_EQ(pool.getObject<Bullet>("Bullet")->speed, 9);
    EXPECT_EQ(pool.getObject<Bullet>("Bullet")->speed, 1);
}

}  // namespace
