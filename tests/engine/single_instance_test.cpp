/*
 * Checks that one data folder admits one running instance at a time, and that a refused instance
 * can ask the holder to come to the front. Several objects in one process stand in for separate
 * runs; destroying one releases its claim.
 */
#include "engine/SingleInstance.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempDir.h"

namespace {

using engine::SingleInstance;
namespace fs = std::filesystem;

TEST(SingleInstanceTest, TheFirstRunHoldsTheFolderUntilItEnds) {
    testsupport::TempDir data{"acorn-instance"};
    {
        SingleInstance first(data.path());
        ASSERT_EQ(first.Acquire(), SingleInstance::Claim::First);
        SingleInstance second(data.path());
        EXPECT_EQ(second.Acquire(), SingleInstance::Claim::Another);
        // The claim belongs to the folder, not to the program: another folder is free while the
        // first is held.
        testsupport::TempDir otherData{"acorn-instance-other"};
        SingleInstance elsewhere(otherData.path());
        EXPECT_EQ(elsewhere.Acquire(), SingleInstance::Claim::First);
    }
    SingleInstance next(data.path());
    EXPECT_EQ(next.Acquire(), SingleInstance::Claim::First);
}

TEST(SingleInstanceTest, EachRequestToComeToTheFrontIsSeenOnce) {
    testsupport::TempDir data{"acorn-instance"};
    // A request left for a run that ended before it looked is not for the next.
    std::ofstream(data / "instance.raise").flush();
    SingleInstance first(data.path());
    ASSERT_EQ(first.Acquire(), SingleInstance::Claim::First);
    EXPECT_FALSE(first.TakeRaiseRequest());

    SingleInstance second(data.path());
    ASSERT_EQ(second.Acquire(), SingleInstance::Claim::Another);
    EXPECT_TRUE(second.AskToRaise());
    EXPECT_TRUE(first.TakeRaiseRequest());
    EXPECT_FALSE(first.TakeRaiseRequest());
}

TEST(SingleInstanceTest, NothingIsWrittenThroughALink) {
    testsupport::TempDir data{"acorn-instance"};
    testsupport::TempDir outside{"acorn-instance-outside"};
    // The link dangles, so code that followed it while creating the lock would make a file in the
    // outside folder. The final emptiness check would catch that, for the raise file too.
    fs::create_symlink(outside / "lock", data / "instance.lock");
    SingleInstance first(data.path());
    EXPECT_EQ(first.Acquire(), SingleInstance::Claim::Unavailable);
    fs::create_symlink(outside / "raise", data / "instance.raise");
    EXPECT_FALSE(first.AskToRaise());
    EXPECT_TRUE(fs::is_empty(outside.path()));
}

}  // namespace
