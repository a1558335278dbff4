/*
 * Checks the scene-tree helpers: parenting, paths and lookups, replacing and clearing, and calls
 * on absent objects. The fixture gives each test its own engine and world. Destroyed objects go
 * away as a frame runs, so a test that looks at the tree afterwards runs one first.
 */
#include "util/UtilsGameObject.h"

#include <gtest/gtest.h>

#include "engine/World.h"
#include "support/TestEngine.h"

namespace {

struct Marker : engine::Component {};

class UtilsGameObjectTest : public ::testing::Test {
protected:
    // Without a parent the object is a root of the scene.
    engine::GameObject* Make(const char* name, engine::GameObject* parent = nullptr) {
        return e.world().CreateGameObject(name, parent);
    }
    testsupport::TestEngine e;
};

TEST_F(UtilsGameObjectTest, ParentingWithAndWithoutLock) {
    auto* par = Make("par");
    par->transform().SetLocalPosition({10, 0, 0});
    par->SetLayer(5);
    auto* locked = Make("locked");
    locked->transform().SetLocalPosition({1, 2, 3});
    auto* kept = Make("kept");
    kept->transform().SetLocalPosition({1, 2, 3});

    // With both flags true the object moves to the parent's origin and takes its layer. The call
    // below keeps the local position instead, so that object's world position shifts with the
    // parent.
    UtilsGameObject::SetParent(locked, par, true, true);
    UtilsGameObject::SetParentAndTransformNoChange(kept, par, false);

    EXPECT_EQ(locked->parent(), par);
    EXPECT_EQ(locked->layer(), 5);
    EXPECT_EQ(locked->transform().localPosition(), glm::vec3(0));
    EXPECT_EQ(kept->transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(kept->layer(), 0);
    // In world space locked is at (10, 0, 0) and kept at (11, 2, 3), so the offset is (1, 2, 3)
    // and the distance about 3.74.
    EXPECT_FLOAT_EQ(UtilsGameObject::GetDistance(locked, kept), glm::length(glm::vec3(1, 2, 3)));
}

TEST_F(UtilsGameObjectTest, PathsAndLookups) {
    auto* root = Make("UI");
    auto* win = Make("Win", root);
    auto* btn = Make("btn_ok", win);
    btn->AddComponent<Marker>();
    auto* hidden = Make("hidden", win);
    Make("under", hidden);
    // Switching this off takes its child "under" out of the default listing too, although that
    // child was not itself switched off.
    hidden->SetActive(false);

    EXPECT_EQ(UtilsGameObject::GetScenePath(btn), "UI/Win/btn_ok");
    EXPECT_EQ(UtilsGameObject::GetObjectPath(btn, "label"), "UI/Win/btn_ok/label");
    // An empty child name adds no trailing slash.
    EXPECT_EQ(UtilsGameObject::GetObjectPath(btn, ""), "UI/Win/btn_ok");
    // The path starts below the given root, so "UI" is not part of it.
    EXPECT_EQ(UtilsGameObject::GetChildByName("Win/btn_ok", root), btn);
    EXPECT_NE(UtilsGameObject::GetChild<Marker>("Win/btn_ok", root), nullptr);
    EXPECT_EQ(UtilsGameObject::GetRootParent(btn), root);
    // An object without a parent is its own root.
    EXPECT_EQ(UtilsGameObject::GetRootParent(root), root);
    EXPECT_NE(UtilsGameObject::GetComponetFromSelfOrChirlen<Marker>(root), nullptr);
    EXPECT_EQ(UtilsGameObject::GetChildren(root).size(), 2u);        // Win, btn_ok
    EXPECT_EQ(UtilsGameObject::GetChildren(root, true).size(), 4u);  // and the hidden branch
}

TEST_F(UtilsGameObjectTest, ReplaceAndClean) {
    auto* par = Make("par");
    auto* old = Make("old", par);
    old->transform().SetLocalScale({2, 2, 2});
    old->SetLayer(9);
    auto* fresh = Make("fresh");

    UtilsGameObject::ReplaceOnlyBase(fresh, old);
    // The helper takes the pointer by reference and clears it, so the caller is not left holding
    // the replaced object.
    EXPECT_EQ(old, nullptr);
    EXPECT_EQ(fresh->parent(), par);
    EXPECT_EQ(fresh->layer(), 9);
    // Scale, layer and parent all come from the replaced object; fresh had none of these set
    // before.
    EXPECT_EQ(fresh->transform().localScale(), glm::vec3(2));

    Make("x", fresh);
    UtilsGameObject::CleanChildren(par);
    // Cleared children leave the tree when the frame runs, so the count is read after it.
    e.RunFrames(1);
    EXPECT_EQ(par->childCount(), 0u);
}

TEST_F(UtilsGameObjectTest, MissingObjectsAreTolerated) {
    engine::GameObject* none = nullptr;
    auto* gone = Make("gone");
    // No frame runs after this, so the pointer can still be passed around while the object already
    // counts as gone.
    e.world().Destroy(gone);  // marked: counts as missing at once

    for (engine::GameObject* go : {none, gone}) {
        UtilsGameObject::SetActive(go, false);
        UtilsGameObject::SetLayer(go, 3, true);
        UtilsGameObject::SetPosition(go, {1, 1, 1});
        UtilsGameObject::CleanChildren(go);
        EXPECT_FALSE(UtilsGameObject::IsActive(go));
        EXPECT_EQ(UtilsGameObject::GetChildByName("a", go, false), nullptr);
        // A real distance cannot be negative, so -1 marks a missing object.
        EXPECT_EQ(UtilsGameObject::GetDistance(go, go), -1.0f);
        EXPECT_EQ(UtilsGameObject::GetScenePath(go), "");
        EXPECT_EQ(MyUtils::MayCompenont<Marker>(go), nullptr);
    }
}

}  // namespace
