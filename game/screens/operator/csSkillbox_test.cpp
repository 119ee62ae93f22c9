// The skill panel and the team skill panel.
#include "game/screens/operator/csSkillbox.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/operator/OperatorScreenTest.h"
#include "game/screens/operator/csTeamSkillbox.h"
#include "game/ui/csOperatoricon.h"

namespace {

using optest::Operator;

// A test body runs only with a built panel, since the ASSERT in SetUp stops a test whose template
// gave no csSkillbox.
class Skillbox : public optest::OperatorScreenTest {
protected:
    void SetUp() override {
        OperatorScreenTest::SetUp();
        // The native size is 20 by 10, so the one and a half scaling checked later gives 30 by 15.
        AddSprite("Images/UI/Operator/text-rank-s+", {20.f, 10.f});
        box = Make<csSkillbox>(csSkillbox::kTemplatePath, canvas);
        ASSERT_NE(box, nullptr);
    }
    csSkillbox* box = nullptr;
};

// The four cases share one panel and run in order. The size check at the end needs that order: the
// S+ case sets 30 by 15, and the two cases after it find no sprite and leave it.
TEST_F(Skillbox, LevelLimitAndRankLabelFollowTheRankGiven) {
    struct Case {
        const char* name;
        std::u16string_view rank;
        bool prefix;
        const char* limit;
        const char* sprite;
    } cases[] = {
        {"the record's own rank", u"C", false, "Max Lv. 10", ""},
        {"the next rank, with its name in front", u"S+", true, "S+ rank Max Lv. 90",
         "Images/UI/Operator/text-rank-s+"},
        {"a rank without a level-up row keeps the limit", u"B", false, "old", ""},
        {"a rank text that is no rank", u"../S+", true, "old", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting the label each time makes an expected "old" mean that the call did not write
        // it.
        box->m_strLevellimit->SetText("old");
        // The record's rank stays C throughout, so a change in the result comes from the rank
        // argument.
        box->InitSkillbox(Operator(kOwned, 3, u"C", 5), c.rank, {}, nullptr, c.prefix);
        EXPECT_EQ(box->m_strLevellimit->text(), c.limit);
        EXPECT_EQ(SpriteName(box->m_imgRank.get()), c.sprite);
    }
    // The sprite's size, then one and a half times it; a missing sprite leaves the size.
    EXPECT_EQ(box->m_imgRank->rectTransform()->sizeDelta(), (eng::Vector2{30.f, 15.f}));
}

TEST_F(Skillbox, TextsComeByPositionAndMissingRowsKeepTheirLabels) {
    box->InitSkillbox(Operator(kOwned, 3, u"C", 5), u"C", {}, nullptr, false);
    EXPECT_EQ(box->m_textWeapon->text(), "Weapon 3");
    EXPECT_EQ(box->m_textPassive->text(), "Passive 3");
    EXPECT_EQ(box->m_textActive->text(), "Active 3");
    EXPECT_FALSE(box->m_imgWeaponempty->gameObject()->activeSelf());
    // Kind 4 has one text row only: the weapon text changes, the others stay.
    box->InitSkillbox(Operator(9, 4, u"C", 1), u"C", {}, nullptr, false);
    // The panel still holds the first call's texts, so "Passive 3" here is a label left alone, not
    // a text of kind 4.
    EXPECT_EQ(box->m_textWeapon->text(), "Weapon 4");
    EXPECT_EQ(box->m_textPassive->text(), "Passive 3");
    EXPECT_EQ(box->m_textActive->text(), "Active 3");
    // For the missing row the text function returns an empty string, while the panel keeps its old
    // label.
    EXPECT_EQ(csSkillbox::MakeSkillText(Operator(9, 4, u"C", 1), 0, "ACTIVE"), "");
    EXPECT_EQ(box->m_imgSkillmarks[2]->color(), eng::Color(1.f, 1.f, 1.f, 1.f));
}

TEST_F(Skillbox, TeamPanelShowsTheSlotsSkillsAndHidesEmptySlots) {
    // Slot 2 below has a default record, whose kind 0 and passive mark 2 form this sprite path.
    AddSprite("Images/UI/Operator/skillicon/skillicon-000-2");
    auto* team = Make<csTeamSkillbox>(csTeamSkillbox::kTemplatePath, canvas);
    ASSERT_NE(team, nullptr);
    team->m_textPassive2->SetText("earlier");
    // The third record has unique index 0, which marks the slot empty although it lies inside the
    // list.
    const std::vector<ZGS_MYOPERATOR> records{Operator(1, 3, u"C", 2), Operator(2, 3, u"C", 3),
                                              ZGS_MYOPERATOR{}, Operator(4, 3, u"C", 4)};
    team->InitSkillbox(records, {}, {}, nullptr);
    EXPECT_EQ(team->m_textWeapon->text(), "Weapon 3");
    EXPECT_EQ(team->m_textPassive->text(), "Passive 3");
    EXPECT_EQ(team->m_textPassive2->text(), "earlier");
    EXPECT_EQ(team->m_textActive->text(), "Active 3");
    EXPECT_FALSE(team->m_Operatoricons[2]->gameObject()->parent()->activeSelf());
    EXPECT_TRUE(team->m_Operatoricons[3]->gameObject()->parent()->activeSelf());
    EXPECT_EQ(SpriteName(team->m_imgSkillmarks[2].get()), "Images/UI/Operator/skillicon/skillicon-000-2");
    // Fewer than four records: the slots past them count as empty.
    team->InitSkillbox(std::span(records).first(1), {}, {}, nullptr);
    // The first call had shown slot 1, so this proves that reusing the panel hides it again.
    EXPECT_FALSE(team->m_Operatoricons[1]->gameObject()->parent()->activeSelf());
}

}  // namespace
