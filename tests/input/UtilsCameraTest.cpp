/*
 * Checks how the main camera is found, how a component is attached to it once, and how a vector is
 * turned by its heading.
 */
#include "input/UtilsCamera.h"

#include <gtest/gtest.h>

#include "engine/World.h"
#include "support/TestEngine.h"

namespace {

struct Extra : engine::Component {};

TEST(UtilsCamera, ChoosesTheMainCamera) {
    testsupport::TestEngine e;
    // Without a camera the lookups give null and the offset comes back unchanged.
    EXPECT_EQ(UtilsCamera::GetMainCamera(), nullptr);
    EXPECT_EQ(UtilsCamera::MayCompententToMainCamera<Extra>(), nullptr);
    EXPECT_EQ(UtilsCamera::OffsetWithCamera({1, 2, 3}), glm::vec3(1, 2, 3));

    auto* first = e.world().CreateGameObject("first")->AddComponent<engine::Camera>();
    auto* mainGo = e.world().CreateGameObject("main");
    mainGo->SetTag("MainCamera");
    auto* main = mainGo->AddComponent<engine::Camera>();
    // The tagged camera wins although the other was created first.
    EXPECT_EQ(UtilsCamera::GetMainCamera(), main);

    // A disabled camera is still found when it is the only one.
    main->SetEnabled(false);
    first->SetEnabled(false);
    EXPECT_NE(UtilsCamera::GetMainCamera(), nullptr);
    main->SetEnabled(true);

    Extra* x = UtilsCamera::MayCompententToMainCamera<Extra>();
    // The second call returns the component added by the first.
    EXPECT_EQ(x, UtilsCamera::MayCompententToMainCamera<Extra>());

    // Only the heading turns the vector: pitch is ignored.
    mainGo->transform().SetEulerAngles({30, 90, 0});
    // A heading of 90 turns forward, (0, 0, 1), into right, (1, 0, 0). Using the pitch of 30 would
    // add a y part.
    glm::vec3 turned = UtilsCamera::OffsetWithCamera({0, 0, 1});
    EXPECT_NEAR(glm::distance(turned, glm::vec3(1, 0, 0)), 0, 1e-5f);
}

}  // namespace
