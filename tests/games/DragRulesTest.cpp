// The rules of fruit dragging and of the number puzzle, without a scene.
#include <gtest/gtest.h>

#include "games/fruit/drag/FruitDragRules.h"
#include "games/numbers/puzzle/NumberPuzzleRules.h"

namespace {

// Deal takes the fruits, the row of each silhouette and the number of rows. The shuffle {2, 0, 1}
// puts the silhouette of the first fruit on row 2 (y 190), of the second on row 0 (y -110) and of
// the third on row 1 (y 40). The fourth fruit is left out because only three rows are asked for.
TEST(FruitDragRules, ABoardStandsTheFruitsInDealOrderAndTheirSilhouettesInTheShuffledRows) {
    const std::vector<FruitDragRules::Fruit> fruits = {{4, 30100004}, {9, 30100010}, {1, 30100001}, {2, 30100002}};
    const auto board = FruitDragRules::Deal(fruits, {2, 0, 1}, 3);
    ASSERT_EQ(board.fruits.size(), 3u);
    const float rows[] = {-110, 40, 190};
    const int shadowRow[] = {2, 0, 1};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(board.fruits[i].typeInt, fruits[i].id);
        EXPECT_EQ(board.fruits[i].assetId, fruits[i].asset);
        EXPECT_TRUE(board.fruits[i].isDrag);
        EXPECT_EQ(board.fruits[i].color(), glm::vec4(1, 1, 1, 1));
        EXPECT_EQ(board.fruits[i].originPosition, glm::vec2(0, rows[i]));
        EXPECT_EQ(board.shadows[i].typeInt, fruits[i].id);
        EXPECT_FALSE(board.shadows[i].isDrag);
        EXPECT_EQ(board.shadows[i].color(), glm::vec4(0.2f, 0.2f, 0.2f, 1)) << "drawn dark whatever its colour";
        EXPECT_EQ(board.shadows[i].originPosition, glm::vec2(0, rows[shadowRow[i]]));
    }
    EXPECT_EQ(FruitDragRules::Deal(fruits, {0, 1}, 2).fruits[0].originPosition.y, -185) << "two rows: step 225";
    // The fruits given cap the board: three rows asked of two fruits yield two, and the spare
    // shuffle entry goes unused.
    EXPECT_EQ(FruitDragRules::Deal({fruits[0], fruits[1]}, {0, 1, 2}, 3).fruits.size(), 2u)
        << "a short table deals what it has";
}

// Takes needs four things at once: the same typeInt, a target whose isDrag is false, a target that
// is not full, and a distance strictly under the limit.
TEST(FruitDragRules, AFruitTakesOnlyItsOwnEmptySilhouetteUnderTheDistance) {
    DragDrogItemData apple;
    apple.typeInt = 1;
    apple.isDrag = true;
    DragDrogItemData appleShadow = apple, pearShadow = apple;
    appleShadow.isDrag = pearShadow.isDrag = false;
    pearShadow.typeInt = 2;
    DragDrogItemData fullShadow = appleShadow;
    fullShadow.isFull = true;
    struct Case {
        const DragDrogItemData* shadow;
        glm::vec2 at;
        bool takes;
    };
    // Distance is the straight line: {30, 39} is about 49.2 away and taken, {30, 40} is exactly 50
    // away and refused. The last three rows sit at distance 0, so only the kind, the full flag or
    // isDrag can refuse them.
    const Case cases[] = {{&appleShadow, {49, 0}, true},  {&appleShadow, {50, 0}, false}, {&appleShadow, {30, 39}, true},
                          {&appleShadow, {30, 40}, false}, {&pearShadow, {0, 0}, false},   {&fullShadow, {0, 0}, false},
                          {&apple, {0, 0}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(FruitDragRules::Takes(apple, c.at, *c.shadow, {0, 0}, 50), c.takes) << c.at.x << "," << c.at.y;
    // A null entry does not keep the board open; one empty silhouette does.
    EXPECT_TRUE(FruitDragRules::IsOver({&fullShadow, nullptr}));
    EXPECT_FALSE(FruitDragRules::IsOver({&fullShadow, &appleShadow}));
    EXPECT_TRUE(FruitDragRules::MoreBoards(7, 8));
    EXPECT_FALSE(FruitDragRules::MoreBoards(8, 8));
}

TEST(NumberPuzzleRules, BoardsNumbersFitsAndWhatAPlacementLeadsTo) {
    EXPECT_EQ(NumberPuzzleRules::FirstNumber(1, 5), 1);
    EXPECT_EQ(NumberPuzzleRules::FirstNumber(2, 5), 5);
    EXPECT_EQ(NumberPuzzleRules::Numbers(6, 4), (std::vector<int>{6, 7, 8, 9}));
    // Here the limit itself still fits, unlike with the fruits: {60, 80, 0} is exactly 100 away.
    EXPECT_TRUE(NumberPuzzleRules::Fits({100, 0, 0}, {0, 0, 0}));
    EXPECT_TRUE(NumberPuzzleRules::Fits({60, 80, 0}, {0, 0, 0}));
    EXPECT_FALSE(NumberPuzzleRules::Fits({101, 0, 0}, {0, 0, 0}));
    using A = NumberPuzzleRules::AfterPlacement;
    struct Case {
        int placed, lvl;
        A after;
    };
    // The board number matters only once all four are placed: three of four on the last board
    // still says the number, while four of four leads on from board 3 and ends the game on board
    // 4.
    for (const Case c : {Case{1, 1, A::SayNumber}, Case{3, 4, A::SayNumber}, Case{4, 1, A::NextBoard},
                         Case{4, 3, A::NextBoard}, Case{4, 4, A::GameOver}})
        EXPECT_EQ(NumberPuzzleRules::Placed(c.placed, 4, c.lvl, 4), c.after) << c.placed << " on board " << c.lvl;
}

}  // namespace
