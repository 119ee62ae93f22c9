// The equipment icon and list item: grade image, level rule, boost badge, list row texts.
#include "game/screens/operator/csOperatorequipicon.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/operator/OperatorScreenTest.h"
#include "game/screens/operator/csOperatorequipitem.h"

namespace {

using optest::Operator;
using optest::Piece;

// Adds the images the icon cases expect and creates a fresh icon for each test. Kind 1 of the
// store serves as the piece's data row, copied into blade so that the cases can pass it by
// reference.
class Equipicon : public optest::OperatorScreenTest {
protected:
    void SetUp() override {
        OperatorScreenTest::SetUp();
        AddSprite("Images/UI/Gameitem/icon-blade001");
        AddSprite("Images/UI/Gameitem/icon-blade005");
        AddSprite("Images/UI/Operator/skillicon/skillicon-003-2");
        AddSprite("Images/UI/Operator/skillicon/skillicon-004-3");
        icon = Make<csOperatorequipicon>(csOperatorequipicon::kTemplatePath, canvas);
        ASSERT_NE(icon, nullptr);
        blade = *Store().m_hashOperatorequips.at(1);
    }
    csOperatorequipicon* icon = nullptr;
    jsOperatorArtifact blade;
};

// Grade C has rows with EXP 100, 300 and 0, and the row chosen is the first whose EXP exceeds the
// experience. So 0 gives level 1, 100 is no longer below the first row and gives level 2, 299 is
// still under 300, and from 300 on only the last row is left, which reads MAX.
TEST_F(Equipicon, GradeImageAndLevelFollowTheGradesTable) {
    struct Case {
        const char* name;
        std::u16string_view grade;
        int32_t exp;
        const char* sprite;
        const char* level;
    } cases[] = {
        {"first level", u"C", 0, "Images/UI/Gameitem/icon-blade001", "1"},
        {"exactly a row's experience is the next level", u"C", 100, "Images/UI/Gameitem/icon-blade001", "2"},
        {"just below the maximum", u"C", 299, "Images/UI/Gameitem/icon-blade001", "2"},
        {"the maximum", u"C", 300, "Images/UI/Gameitem/icon-blade001", "MAX"},
        {"past the maximum", u"C", 9000, "Images/UI/Gameitem/icon-blade001", "MAX"},
        {"grade SS", u"SS", 0, "Images/UI/Gameitem/icon-blade005", "1"},
        {"a grade outside the five", u"../x", 0, "", "old"},
        {"a grade without a level table", u"A", 0, "", "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The marker text shows whether the call wrote the label. The last two cases expect it to
        // survive, since they find no level row.
        icon->m_strLevel->SetText("old");
        icon->InitEquipicon(3, Piece(7, 1, c.grade, c.exp), blade);
        EXPECT_EQ(SpriteName(icon->m_imgIcon.get()), c.sprite);
        EXPECT_EQ(icon->m_strLevel->text(), c.level);
    }
}

// Skill 10030 boosts kind 3 (1003 mod 1000) and 10041 boosts kind 4. Skill 10031 also works out as
// kind 3 but has no row, so it shows no badge at all.
TEST_F(Equipicon, TheBadgeLightsOnlyForTheBoostedOperator) {
    struct Case {
        const char* name;
        int32_t skill, kind;
        bool badge, lit;
        const char* sprite;
    } cases[] = {
        {"passive boost of the operator shown", 10030, 3, true, true,
         "Images/UI/Operator/skillicon/skillicon-003-2"},
        {"the same on no operator", 10030, 0, true, false, "Images/UI/Operator/skillicon/skillicon-003-2"},
        {"the same on another operator", 10030, 4, true, false,
         "Images/UI/Operator/skillicon/skillicon-003-2"},
        {"an active boost", 10041, 4, true, true, "Images/UI/Operator/skillicon/skillicon-004-3"},
        {"a common skill", 20000, 3, false, false, nullptr},
        {"a skill without a row", 10031, 3, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        icon->InitEquipicon(c.kind, Piece(7, 1, u"C", 0, c.skill), blade);
        EXPECT_EQ(icon->m_objWeaponback->activeSelf(), c.badge);
        // With the badge hidden InitEquipicon returns before it sets the highlight or the skill
        // image, and these cases carry a null sprite name, so nothing further can be compared.
        if (!c.badge) continue;
        EXPECT_EQ(icon->m_objYellowback->activeSelf(), c.lit);
        EXPECT_EQ(icon->m_objActivated->activeSelf(), c.lit);
        EXPECT_EQ(SpriteName(icon->m_objWeaponicon->GetComponent<eng::Image>()), c.sprite);
    }
}

class Equipitem : public optest::OperatorScreenTest {
protected:
    void SetUp() override {
        OperatorScreenTest::SetUp();
        item = Make<csOperatorequipitem>(csOperatorequipitem::kTemplatePath, canvas);
        ASSERT_NE(item, nullptr);
    }
    csOperatorequipitem* item = nullptr;
};

// Experience 300 selects the last row of grade C. The icon writes MAX for it while the name
// carries the row's number 3, and a stat of zero leaves its label alone here, unlike the info
// panel, which clears it.
TEST_F(Equipitem, RowShowsNameLevelStatsAndBoost) {
    for (auto& stat : item->m_strStats) stat->SetText("old");
    item->InitEquipitem(3, Piece(7, 1, u"C", 300, 10030), false);
    EXPECT_EQ(item->m_strEquipname->text(), "Blade Lv.3");  // the number, where the icon says MAX
    EXPECT_EQ(item->m_strLevel->text(), "MAX");
    EXPECT_EQ(item->m_strStats[0]->text(), "old");  // no attack at this level: left as it was
    EXPECT_EQ(item->m_strStats[1]->text(), "HP +30");
    EXPECT_EQ(item->m_strStats[2]->text(), "Armor +1.25");
    EXPECT_EQ(item->m_strSkillboostname->text(), "Aria boost");
    EXPECT_TRUE(item->m_objGlow->activeSelf());
    // Skill 10030 does boost kind 3, so a highlight would be possible if the item passed that kind
    // on to its icon.
    EXPECT_FALSE(item->m_objYellowback->activeSelf());  // the list's icon never highlights

    // The same item is filled again with a piece that has no boost skill, so the boost name must
    // be emptied and not keep the earlier one.
    item->InitEquipitem(3, Piece(8, 1, u"C", 0), false);
    EXPECT_EQ(item->m_strStats[0]->text(), "Attack +1.5%");
    EXPECT_EQ(item->m_strSkillboostname->text(), "");
}

// Wearer 999 is not among the owned operators and counts as nobody. The second call reuses the
// item, which shows that the group is switched back on and its operator icon filled.
TEST_F(Equipitem, WornByGroupOnlyForAnOwnedWearer) {
    item->InitEquipitem(3, Piece(7, 1, u"C", 0, 0, 999), false);
    EXPECT_FALSE(item->m_objEquiped->activeSelf());
    EXPECT_FALSE(item->m_objSelected->activeSelf());
    item->InitEquipitem(3, Piece(7, 1, u"C", 0, 0, kOwned), false);
    EXPECT_TRUE(item->m_objEquiped->activeSelf());
    EXPECT_TRUE(item->m_objSelected->activeSelf());
    EXPECT_EQ(Label(item->m_objEquiped.get(), "Operatoricon/Level"), "<size=16>Lv.</size>5");
}

// Kind 99 has no data row. The record's index staying 0 instead of 7 shows that the item gives up
// before it stores the record.
TEST_F(Equipitem, AKindWithoutARowLeavesTheRowUntouched) {
    item->m_strEquipname->SetText("old");
    item->InitEquipitem(3, Piece(7, 99, u"C", 0), false);
    EXPECT_EQ(item->m_strEquipname->text(), "old");
    EXPECT_EQ(item->m_Myoperatorequip.m_iUniqindex, 0);
}

}  // namespace
