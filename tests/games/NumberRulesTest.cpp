// The plain rules of the middle number and link the numbers, without windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "support/LogCapture.h"
#include "games/numbers/link/LinkChain.h"
#include "games/numbers/link/LinkLineUtil.h"
#include "games/numbers/link/LinkPointManager.h"
#include "games/numbers/link/LinkPoints.h"
#include "games/numbers/middle/MiddleNumberRound.h"
#include "util/UtilsRandom.h"

namespace {

// Warning and error lines.
class Lines : public testsupport::LogCapture {
public:
    Lines() : LogCapture(engine::LogLevel::Warning) {}
    bool Has(std::string_view part) const { return Contains(part); }
};

// A draw source that gives the scripted numbers in turn (then the last again).
MiddleNumberRound::Draw Scripted(std::deque<int> values) {
    // The lambda owns the script and is mutable because each call takes a number off the front.
    // The last number is never popped, so front() stays valid however often the round draws, but a
    // script must hold at least one number.
    return [values = std::move(values)](int, int) mutable {
        const int v = values.front();
        if (values.size() > 1) values.pop_front();
        return v;
    };
}

// --- middle number ---

TEST(MiddleNumberRound, TheHintShowsTheNeighboursOfTheGap) {
    struct Case {
        int right, before, after;
    };
    // The first two cases are the ends of the range: a gap at 1 has 0 before it and a gap at 19
    // has 20 after it, although the answers themselves stay within 1 to 19.
    for (Case c : {Case{1, 0, 2}, Case{19, 18, 20}, Case{10, 9, 11}}) {
        // right answer, its button, then distractors 5 and 15 (or 3 and 17)
        MiddleNumberRound round(Scripted({c.right, 1, c.right == 5 ? 3 : 5, c.right == 15 ? 17 : 15}));
        ASSERT_TRUE(round.NextQuestion());
        EXPECT_EQ(round.rightAns, c.right);
        EXPECT_EQ(round.Before(), c.before);
        EXPECT_EQ(round.After(), c.after);
        EXPECT_EQ(round.rind, 1);
        EXPECT_EQ(round.answers[1], c.right);
    }
}

TEST(MiddleNumberRound, NeighboursAndRepeatsAreDrawnAgain) {
    // 7 in the gap on button 0; the source offers 6, 8, 7 and then 12 twice before 3.
    MiddleNumberRound round(Scripted({7, 0, 6, 8, 7, 12, 12, 12, 3}));
    // The answer takes its button first and the distractors fill the free ones in ascending order.
    // Here 6 and 8 are refused as neighbours of 7 and 7 as the answer itself, so the first 12
    // lands on button 1, its repeats are refused and 3 lands on button 2.
    ASSERT_TRUE(round.NextQuestion());
    EXPECT_EQ(round.answers[0], 7);
    EXPECT_EQ(round.answers[1], 12);
    EXPECT_EQ(round.answers[2], 3) << "the second distractor differs from the first";
}

TEST(MiddleNumberRound, ASourceThatOnlyGivesRefusedNumbersCannotHangTheGame) {
    MiddleNumberRound round(Scripted({2, 2, 1}));  // always 1 (a neighbour of 2) after the first draws
    // Redrawing until a number fits would never end here, so the round has to stop trying and fill
    // the buttons another way. The fallback is held to the same rules: three different numbers,
    // none of them 1 or 3.
    ASSERT_TRUE(round.NextQuestion());
    std::set<int> shown(round.answers.begin(), round.answers.end());
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_FALSE(shown.count(1) || shown.count(3));
}

TEST(MiddleNumberRound, EveryDrawnQuestionIsFair) {
    UtilsRandom::Seed(1234);
    MiddleNumberRound round;
    round.maxQuestion = 5000;
    std::set<int> gaps;
    while (round.NextQuestion()) {
        const int r = round.rightAns;
        gaps.insert(r);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 19);
        ASSERT_EQ(round.answers[static_cast<std::size_t>(round.rind)], r);
        std::set<int> distinct(round.answers.begin(), round.answers.end());
        ASSERT_EQ(distinct.size(), 3u) << "no number twice";
        for (int a : round.answers) {
            ASSERT_NE(a, r - 1) << "never the number before the gap";
            ASSERT_NE(a, r + 1) << "never the number after the gap";
            ASSERT_TRUE(a >= 1 && a <= 19);
        }
    }
    EXPECT_EQ(gaps.size(), 19u) << "every gap from 1 to 19 comes up";
}

TEST(MiddleNumberRound, AnswersAreJudgedOnceUntilUnlocked) {
    MiddleNumberRound round(Scripted({4, 2, 10, 15}));
    ASSERT_TRUE(round.NextQuestion());
    EXPECT_EQ(round.Answer(5), MiddleNumberRound::Verdict::Ignored) << "no such button";
    // This answer is still judged, so the press on a button that does not exist must not have
    // taken the lock. A wrong answer does take it, and Unlock opens the buttons again.
    EXPECT_EQ(round.Answer(0), MiddleNumberRound::Verdict::Wrong);
    EXPECT_EQ(round.Answer(2), MiddleNumberRound::Verdict::Ignored) << "locked during the feedback";
    round.Unlock();
    EXPECT_EQ(round.curQuestion, 1) << "a wrong answer keeps the question";
    EXPECT_EQ(round.Answer(2), MiddleNumberRound::Verdict::Right);
}

TEST(MiddleNumberRound, EightQuestionsThenTheRoundIsOver) {
    MiddleNumberRound round;
    for (int q = 1; q <= 8; ++q) {
        // Questions are fetched without answering any, so the count depends on NextQuestion alone.
        // The ninth call returns false, ends the round and leaves answering closed.
        ASSERT_TRUE(round.NextQuestion()) << q;
        EXPECT_EQ(round.curQuestion, q);
    }
    EXPECT_FALSE(round.NextQuestion());
    EXPECT_TRUE(round.IsOver());
    EXPECT_FALSE(round.isCanAns);
    round.Restart();
    EXPECT_TRUE(round.NextQuestion());
    EXPECT_EQ(round.curQuestion, 1);
}

// --- link the numbers: lines and order ---

TEST(LinkLineUtil, ALineRunsFromTheFirstPointTowardsTheSecond) {
    struct Case {
        glm::vec3 from, to;
        float degrees;
        int width;
    };
    // Degrees are measured from the positive x axis, negative where y falls, and the width is the
    // distance in whole units: (30, 40) gives sqrt(900 + 1600) = 50 at atan2(40, 30), about 53.13.
    // Two equal points must give 0 for both.
    const Case cases[] = {
        {{0, 0, 0}, {30, 40, 0}, 53.1301f, 50},
        {{10, 10, 0}, {110, 10, 0}, 0.0f, 100},
        {{0, 0, 0}, {0, -70.9f, 0}, -90.0f, 70},  // the width is truncated
        {{50, 0, 0}, {-50, 0, 0}, 180.0f, 100},
        {{5, 5, 0}, {5, 5, 0}, 0.0f, 0},
    };
    for (const Case& c : cases) {
        auto p = LinkLineUtil::Place(c.from, c.to);
        EXPECT_EQ(p.position, c.from);
        EXPECT_NEAR(p.degrees, c.degrees, 0.01f);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, 15);
    }
}

TEST(LinkChain, PointsAreLinkedOnlyInTheirOrder) {
    LinkChain chain;
    chain.Reset(3);
    EXPECT_EQ(chain.Next(), 0);
    EXPECT_FALSE(chain.IsEnd());
    // Indices count from 0 while the messages count points from 1. A refused link changes nothing,
    // which is why index 0 can still be linked afterwards.
    EXPECT_FALSE(chain.Link(1)) << "point 2 before point 1";
    EXPECT_FALSE(chain.Link(-1));
    EXPECT_TRUE(chain.Link(0));
    EXPECT_FALSE(chain.Link(0)) << "point 1 again";
    EXPECT_FALSE(chain.Link(2)) << "point 3 while point 2 is marked";
    EXPECT_TRUE(chain.Link(1));
    EXPECT_TRUE(chain.Link(2));
    EXPECT_TRUE(chain.IsEnd());
    EXPECT_EQ(chain.Next(), -1);
    EXPECT_FALSE(chain.Link(3));
    chain.Reset(0);
    EXPECT_EQ(chain.Next(), -1) << "no points: nothing to tap";
    // Next() gives -1 both for a finished chain and for an empty one, so IsEnd() is what tells
    // them apart: a chain without points does not count as completed.
    EXPECT_FALSE(chain.IsEnd());
}

// --- link the numbers: the model file ---

const char* kGood = R"({"models":[
  {"points":[{"x":0,"y":100,"id":0},{"x":100,"y":0,"id":1},{"x":-100,"y":0,"id":2}],
   "path":"pic/a","name":"A","type":0,"height":300,"width":200},
  {"points":[{"x":1,"y":2,"id":0},{"x":3,"y":4,"id":1}],"path":"pic/b","name":"B","type":1,"height":10,"width":10}]})";

bool AnyTexture(const std::string&) { return true; }

TEST(LinkModelFile, AGoodFileGivesEveryPictureInOrder) {
    auto pics = LinkModelFile::Parse(kGood, AnyTexture);
    ASSERT_EQ(pics.size(), 2u);
    EXPECT_EQ(pics[0].path, "pic/a");
    EXPECT_EQ(pics[0].name, "A");
    EXPECT_EQ(pics[0].width, 200);
    EXPECT_EQ(pics[0].height, 300);
    ASSERT_EQ(pics[0].points.size(), 3u);
    EXPECT_FLOAT_EQ(pics[0].points[1].x, 100);
    EXPECT_FLOAT_EQ(pics[0].points[0].y, 100);
    EXPECT_EQ(pics[0].points[2].id, 2);
    EXPECT_EQ(pics[1].type, 1);
}

TEST(LinkModelFile, ABrokenPictureIsLeftOutWithOneLineAndTheOthersStay) {
    // The broken picture goes first and a good one follows, so the parser has to carry on after
    // the failure. The good one has neither name nor type, which therefore count as optional.
    auto with = [](const std::string& broken) {
        return std::string(R"({"models":[)") + broken +
               R"(,{"points":[{"x":1,"y":2,"id":0}],"path":"pic/ok","width":10,"height":10}]})";
    };
    struct Case {
        std::string model, logged;
    };
    const Case cases[] = {
        {R"({"points":[],"path":"pic/x"})", "no points"},
        {R"({"path":"pic/x"})", "no points"},
        {R"({"points":[{"x":1,"id":0}],"path":"pic/x"})", "has no x and y"},
        {R"({"points":[{"x":1,"y":"up","id":0}],"path":"pic/x"})", "has no x and y"},
        {R"({"points":[{"x":1,"y":2,"id":0}]})", "no picture path"},
        {R"({"points":[{"x":1,"y":2,"id":0}],"path":"pic/missing"})", "no texture at pic/missing"},
        {R"(17)", "not an object"},
    };
    for (const Case& c : cases) {
        Lines log;
        auto pics = LinkModelFile::Parse(with(c.model), [](const std::string& p) { return p != "pic/missing"; });
        ASSERT_EQ(pics.size(), 1u) << c.model;
        EXPECT_EQ(pics[0].path, "pic/ok");
        EXPECT_EQ(log.lines.size(), 1u) << c.model;
        EXPECT_TRUE(log.Has(c.logged) && log.Has("picture 0")) << c.model << ": " << (log.lines.empty() ? "" : log.lines[0]);
    }
}

TEST(LinkModelFile, AFileThatIsNotAModelListGivesNoPictures) {
    for (const char* text : {"", "not json at all", "{\"models\": 3}", "[1,2]", "{\"models\":[{\"points\":"}) {
        Lines log;
        // The texts fail in different ways: empty, not JSON, models of the wrong type, a list at
        // the top level, and JSON cut off midway. Each must end in an empty result and a single
        // logged line.
        EXPECT_TRUE(LinkModelFile::Parse(text, AnyTexture).empty()) << text;
        EXPECT_EQ(log.lines.size(), 1u) << text;
    }
}

TEST(LinkModelFile, PointsAreNumberedByTheirPlaceInTheList) {
    // The game expects point id + 1 to come next: ids that say otherwise follow the list.
    auto pics = LinkModelFile::Parse(
        R"({"models":[{"points":[{"x":0,"y":0,"id":5},{"x":9,"y":9},{"x":1,"y":1,"id":0}],"path":"p"}]})", AnyTexture);
    ASSERT_EQ(pics.size(), 1u);
    // The ids in the file are 5, none and 0, and the result must be 0, 1 and 2. A missing id is no
    // reason to drop the picture, unlike a missing x or y.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pics[0].points[static_cast<std::size_t>(i)].id, i);
}

TEST(LinkPointManager, TheArrowsCycleThroughThePicturesEndlessly) {
    LinkPointManager& m = LinkPointManager::inst();
    // The manager is a singleton, so what is loaded here outlives this call until another
    // InitFromText replaces it, as happens further down.
    m.InitFromText(kGood, AnyTexture);
    ASSERT_EQ(m.Count(), 2);
    EXPECT_EQ(m.GetNextCpIndex(0), 1);
    EXPECT_EQ(m.GetNextCpIndex(1), 0) << "after the last, the first";
    EXPECT_EQ(m.GetPrevCpIndex(0), 1) << "before the first, the last";
    EXPECT_EQ(m.GetPrevCpIndex(1), 0);
    EXPECT_EQ(m.ModifIndex(0), 0);
    EXPECT_EQ(m.ModifIndex(2), 0);
    EXPECT_EQ(m.ModifIndex(3), 1);
    ASSERT_NE(m.GetCp(1), nullptr);
    EXPECT_EQ(m.GetCp(1)->path, "pic/b");
    Lines log;
    // GetCp does not wrap, unlike ModifIndex, which turns 2 into 0 and 3 into 1 for two pictures.
    // An index equal to the count gives null and a logged line.
    EXPECT_EQ(m.GetCp(2), nullptr);
    EXPECT_TRUE(log.Has("index < 0 || index >= arr.Length,index=2,arr.Length=2"));

    m.InitFromText("{}", AnyTexture);
    EXPECT_EQ(m.Count(), 0);
    EXPECT_EQ(m.GetNextCpIndex(0), 0) << "no pictures: stays at 0";
    EXPECT_EQ(m.GetPrevCpIndex(0), 0);
    // A count of 0 has to be handled apart, as a remainder by the count would divide by zero.
    EXPECT_EQ(m.ModifIndex(4), 0);
}

}  // namespace
