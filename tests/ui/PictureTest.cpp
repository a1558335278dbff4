// The picture cycler over the numbered logo pictures.
#include <gtest/gtest.h>

#include "engine/Texture.h"
#include "support/UITestKit.h"
#include "toolkit/Texture.h"
#include "ui/picture/PictureContoller.h"

namespace {

// Lets a PictureContoller on one object page through numbered pictures on a texture widget that
// sits on another. The tests step time and compare curentIndex with the texture name from Shown().
class PictureTest : public uitest::UITest {
protected:
    void SetUp() override {
        uitest::InitUI();
        widget = world().CreateGameObject("logo")->AddComponent<toolkit::Texture>();
        cycler = world().CreateGameObject("cycler")->AddComponent<PictureContoller>();
    }
    std::string Shown() const { return widget->mainTexture() ? widget->mainTexture()->name : ""; }
    toolkit::Texture* widget = nullptr;
    PictureContoller* cycler = nullptr;
};

TEST_F(PictureTest, ThreePicturesWithCirculationStartAgainAfterTheEvent) {
    int completes = 0;
    cycler->OpenAutoReset(widget, "Logo", "logo_", [&] { ++completes; }, PictureContoller::ChangeType::None, true, 3);
    EXPECT_EQ(cycler->LoadPath, "Logo/logo_");
    std::vector<int> seen{cycler->curentIndex};
    for (int k = 0; k < 3; ++k) {
        // Each step of 2.55 s passes one change, so the index goes 1, 2, 3 and back to 1. The
        // event fires once, on the way round.
        RunSeconds(2.55);
        seen.push_back(cycler->curentIndex);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1}));
    EXPECT_EQ(completes, 1);
    EXPECT_NE(Shown().find("logo_1"), std::string::npos);
}

TEST_F(PictureTest, WithoutCirculationItStopsOnTheLastPicture) {
    int completes = 0;
    cycler->OpenAutoReset(widget, "Logo/", "logo_", [&] { ++completes; }, PictureContoller::ChangeType::Alpha, false, 2);
    EXPECT_EQ(cycler->LoadPath, "Logo/logo_");  // no second slash
    // Long enough for three changes at that pace, though there are two pictures: a single event
    // shows that the cycle ended.
    RunSeconds(8);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(cycler->CurrentStatus, PictureContoller::ResetStatus::Stop);
    EXPECT_NE(Shown().find("logo_2"), std::string::npos);
    EXPECT_FLOAT_EQ(widget->alpha(), 1.0f);  // faded back in
}

TEST_F(PictureTest, OpeningAndStoppingAtOnceKeepsTheFirstPicture) {
    cycler->OpenAutoReset(widget, "Logo", "logo_", {}, PictureContoller::ChangeType::Alpha, true, 5);
    cycler->Stop();
    // Without the stop, two changes would fall within these 6 s.
    RunSeconds(6);
    EXPECT_NE(Shown().find("logo_1"), std::string::npos);
    EXPECT_EQ(cycler->curentIndex, 1);
}

TEST_F(PictureTest, AFadeTakesTwentyFramesEachWay) {
    cycler->OpenAutoReset(widget, "Logo", "logo_", {}, PictureContoller::ChangeType::Alpha, true, 5);
    cycler->ToNext();
    // Half of the 20 frames of fading out leave 1 - 10/20 = 0.5. One frame is a step of 0.05, just
    // inside the tolerance.
    RunFrames(10);
    EXPECT_NEAR(widget->alpha(), 0.5f, 0.06f);
    // 22 frames in, the fade-out is over and the picture has been swapped; the 20 below make 42,
    // past both fades.
    RunFrames(12);
    EXPECT_NE(Shown().find("logo_2"), std::string::npos);
    RunFrames(20);
    EXPECT_FLOAT_EQ(widget->alpha(), 1.0f);
}

}  // namespace
