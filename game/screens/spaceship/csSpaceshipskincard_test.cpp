/*
 * Checks the skin card alone: the animation chosen for a rank, what a fill keeps, and whether a
 * tap reaches the owner.
 */
#include "game/screens/spaceship/csSpaceshipskincard.h"

#include <gtest/gtest.h>

#include "game/screens/spaceship/SpaceshipTest.h"
#include "game/ui/csSpaceshipTeamsetting.h"

namespace {

// Stands in for the skin selection and records the cards passed to it in order, so a test sees how
// often a tap arrived as well as from which card.
class Owner : public csSpaceshipskinOwner {
public:
    void SelectSkincard(csSpaceshipskincard* card) override { chosen.push_back(card); }
    std::vector<csSpaceshipskincard*> chosen;
};

class csSpaceshipskincardTest : public shiptest::SpaceshipTest {
protected:
    csSpaceshipskincard* Card() {
        return Make<csSpaceshipskincard>(csSpaceshipskincard::kTemplatePath, canvas);
    }
    // Lives in the fixture because the cards keep a plain pointer to it.
    Owner owner;
};

TEST_F(csSpaceshipskincardTest, GradeAnimations) {
    // A plus does not change the grade, "SS" shares grade 4 with "S", and an unknown rank such as
    // "Q" falls back to grade 1.
    struct Case {
        bool ownlook;
        const char* rank;
        const char* animation;
    } cases[] = {{true, "", "idle"},        {false, "C", "idle_lv1"},  {false, "C+", "idle_lv1"},
                 {false, "B", "idle_lv2"},  {false, "A+", "idle_lv3"}, {false, "S", "idle_lv4"},
                 {false, "SS", "idle_lv4"}, {false, "Q", "idle_lv1"}};
    for (const Case& c : cases)
        EXPECT_EQ(csSpaceshipskincard::Animation(c.ownlook, c.rank), c.animation) << c.rank;
}

TEST_F(csSpaceshipskincardTest, OwnLookKeepsTheKindAndGradeCardsDoNot) {
    csSpaceshipskincard* own = Card();
    own->InitSpaceshipskincard(&owner, 0, 1, 1, "", 1, 1);
    EXPECT_EQ(own->m_iSpaceshipindex, 1);
    EXPECT_TRUE(own->m_objCharatertype->activeSelf());
    EXPECT_FALSE(own->m_objRanktype->activeSelf());
    EXPECT_TRUE(own->m_objSelected->activeSelf());
    EXPECT_TRUE(own->m_objCheckmark->activeSelf());
    csSpaceshipskincard* grade = Card();
    grade->InitSpaceshipskincard(&owner, 0, 1, 0, "B", 1, 0);
    // The fill was given kind 1, but a card with a rank does not store it, so the starting 0
    // remains.
    EXPECT_EQ(grade->m_iSpaceshipindex, 0);
    EXPECT_EQ(grade->m_strRank, "B");
    EXPECT_FALSE(grade->m_objSelected->activeSelf());
}

TEST_F(csSpaceshipskincardTest, ACardThatCannotBeChosenKeepsItsTap) {
    csSpaceshipskincard* locked = Card();
    locked->InitSpaceshipskincard(&owner, 0, 1, 0, "S", 0, 0);
    // The empty path presses the card's own object, so the tap goes through the button and not
    // straight to OnClickedSkin.
    ASSERT_TRUE(Press(locked, ""));
    EXPECT_TRUE(owner.chosen.empty());
    csSpaceshipskincard* open = Card();
    open->InitSpaceshipskincard(&owner, 0, 1, 0, "A", 1, 0);
    ASSERT_TRUE(Press(open, ""));
    EXPECT_EQ(owner.chosen, std::vector<csSpaceshipskincard*>{open});
}

}  // namespace
