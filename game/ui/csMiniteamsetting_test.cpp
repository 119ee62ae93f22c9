/*
 * Draws one panel three times: from a partly filled team, from an empty one, and from the first
 * team again once the tag background is gone. Since the panel is shared, the later checks also
 * prove that nothing from the previous draw lingers.
 */
#include "game/ui/csMiniteamsetting.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/state/csTeamloadout.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csSpaceshipicon.h"
#include "testkit/IconTest.h"

namespace {

class csMiniteamsettingTest : public IconTest {
protected:
    // Built without a parent, which is enough because the checks read each object's own active
    // flag.
    csMiniteamsetting* Summary() {
        return csMiniteamsetting::Build(nullptr)->GetComponent<csMiniteamsetting>();
    }
};

TEST_F(csMiniteamsettingTest, DrawsShipSkillMarksPartsAndStrikers) {
    auto awaken = std::make_shared<jsStrikerAwaken>();
    jsStrikerskilldata known;
    known.STRIKERINDEX = 3;
    known.ACTIVE.emplace();
    known.ACTIVE->ICON = "active-03";
    awaken->SKILLDATA = std::vector<jsStrikerskilldata>{known};
    // Key 0 is the entry InitTeamsetting looks up; under another key the striker would keep its
    // old picture.
    db->m_hashStrikerAwakens[0] = awaken;
    AddSprite("Images/UI/Striker/Icon/active-03");
    eng::Sprite* before = AddSprite("Images/UI/Striker/Icon/before");

    csTeamloadout team;
    team.m_Spaceship.m_iUniqindex = 9;
    team.m_iSpaceshipid = 9;
    // Slots 0, 1 and 3 get operators 40, 41 and 43. Slot 2 keeps its default, so its mark is the
    // one expected to be hidden.
    for (size_t i : {0u, 1u, 3u}) team.m_Operators[i].m_iOperatorindex = 40 + static_cast<int32_t>(i);
    team.m_iPartsids = {5, 6, 0, 0};
    team.m_Parts[0].m_iUniqindex = 5;
    team.m_Parts[1].m_iUniqindex = 7;  // not the part the slot names: not shown
    team.m_iStrikerids = {11, 12};
    team.m_Strikers[0].m_iUniqindex = 11;
    team.m_Strikers[0].m_iStrikerindex = 3;
    team.m_Strikers[1].m_iUniqindex = 12;
    team.m_Strikers[1].m_iStrikerindex = 8;  // no skill entry: keeps its picture

    csMiniteamsetting* mini = Summary();
    // Set before drawing, so the later pointer comparison shows that the striker without a skill
    // entry was not overwritten.
    mini->m_imgStrikericons[1]->SetSprite(before);
    mini->InitTeamsetting(team, false);
    EXPECT_FALSE(mini->m_objTagback->activeSelf());
    EXPECT_TRUE(mini->m_Battleshipicon->gameObject()->activeSelf());
    EXPECT_EQ(SpriteName(mini->m_imgSkillmarks[0]), "");  // no sprite registered, the path is asked for
    EXPECT_TRUE(mini->m_imgSkillmarks[0]->gameObject()->activeSelf());
    EXPECT_TRUE(mini->m_imgSkillmarks[1]->gameObject()->activeSelf());
    EXPECT_FALSE(mini->m_imgSkillmarks[2]->gameObject()->activeSelf());
    EXPECT_TRUE(mini->m_imgSkillmarks[3]->gameObject()->activeSelf());
    EXPECT_TRUE(mini->m_Partsicons[0]->gameObject()->activeSelf());
    EXPECT_FALSE(mini->m_Partsicons[1]->gameObject()->activeSelf());
    EXPECT_EQ(SpriteName(mini->m_imgStrikericons[0]), "Images/UI/Striker/Icon/active-03");
    EXPECT_EQ(mini->m_imgStrikericons[1]->sprite(), before);

    // The empty rows every resolved team carries: no ship, no marks, no strikers.
    mini->InitTeamsetting(csTeamloadout{}, true);
    EXPECT_TRUE(mini->m_objTagback->activeSelf());
    EXPECT_FALSE(mini->m_Battleshipicon->gameObject()->activeSelf());
    for (const auto& s : mini->m_imgStrikericons) EXPECT_FALSE(s->gameObject()->activeSelf());
    for (const auto& m : mini->m_imgSkillmarks) EXPECT_FALSE(m->gameObject()->activeSelf());
    // A summary without its tag background draws the same way.
    eng::DestroyImmediate(mini->m_objTagback.get());
    // The empty draw hid all the parts, so the first one being active again shows that this call
    // got past the missing background and redrew the slots.
    mini->InitTeamsetting(team, true);
    EXPECT_TRUE(mini->m_Partsicons[0]->gameObject()->activeSelf());
}

}  // namespace
