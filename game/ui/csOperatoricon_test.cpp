/*
 * Checks how an operator icon draws an owned record or a not-owned operator, how it shows healing,
 * team and expedition states, and when GrowthAlert reports that the operator can be improved. The
 * fixture fills the rank, experience, tier and awakening tables and then makes one icon.
 * GrowthAlert and HealTime take no player argument and read the shared db and user objects
 * instead, so a test sets gold, items or ability text before the call it checks.
 */
#include "game/ui/csOperatoricon.h"

#include <gtest/gtest.h>

#include "engine/util/Clock.h"
#include "testkit/IconTest.h"

namespace {

class csOperatoriconTest : public IconTest {
protected:
    void SetUp() override {
        IconTest::SetUp();
        // Ranks C (levels to 10) and B (to 20); the last row caps at 20.
        for (auto [rank, max] : {std::pair{"C", 10}, std::pair{"B", 20}}) {
            auto row = std::make_shared<jsOperatorlevelupinfo>();
            row->RANKING = rank;
            row->MAXLEVEL = max;
            db->m_arrOperatorlevelupinfo.push_back(row);
        }
        // Rank C ends at level 10, but its cap is the experience listed under 11: the alert table
        // below treats 5000 as at the cap and 100 as below it. B is the last rank and has no level
        // 21 to look up, so its entry sits at 20.
        db->m_hashOperatorexpinfo = {{11, 5000}, {20, 9000}};
        auto tier = std::make_shared<jsSpaceshipLevelupinfo>();
        tier->RANKING = "C";
        tier->NEEDITEM = std::vector<jsNeeditem>{{7, 5}, {100, 2}};  // item 7 here is an item, not gold
        db->m_hashOperatortierinfo.emplace("C", tier);
        auto step = std::make_shared<jsOperatorawaken>();
        // Step 1 asks for 30 pieces; the alert cases hold 30 and then 29 of item 300012 to stand
        // on both sides of that limit.
        step->NEEDPIECES = 30;
        db->m_hashOperatorAwakens.emplace(1, step);

        data = std::make_shared<jsOperatordata>();
        data->UNIQINDEX = 12;
        data->STAR = 3;
        data->ELEMENT = 2;
        // Going from C to B costs 50000 of item 7, which here means gold, and one of item 200. The
        // slot with item 0 asks for 99, yet the rank-up case alerts without owning any, so an item
        // number of 0 counts as an empty slot.
        jsOperatorrank b;
        b.RANKING = "B";
        // Pipe-filled slots: absent ones need nothing.
        b.NEEDITEM = jsNeedslots{jsNeeditem{7, 50000}, std::nullopt, jsNeeditem{200, 1}, jsNeeditem{0, 99},
                                 std::nullopt};
        data->RANK.push_back(b);
        db->m_hashOperators.emplace(12, data);

        // The owned id 501 and the operator number 12 differ, so code that mixes up the two fields
        // fails the healing and copy checks.
        record.m_iUniqindex = 501;
        record.m_iOperatorindex = 12;
        SetRank(record.m_strRank, u"C");
        record.m_iLevel = 3;
        record.m_lExp = 100;
        record.m_iMental = 40;

        // A fatal failure here keeps the test body from running, so the tests use icon without a
        // null check.
        icon = Make<csOperatoricon>(iconpaths::kOperatoricon);
        ASSERT_NE(icon, nullptr);
    }
    std::shared_ptr<jsOperatordata> data;
    ZGS_MYOPERATOR record;
    csOperatoricon* icon = nullptr;
};

TEST_F(csOperatoriconTest, GrowthAlertTable) {
    struct Case {
        const char* what;
        const char16_t* rank;
        int64_t exp;
        int64_t gold;
        std::vector<std::pair<int32_t, int32_t>> items;
        bool alert;
    };
    // The level stays at 3 throughout, so the cap is decided by the experience alone. Below the
    // cap the tier's items and gold count; at the cap the costs of rank B count instead, which is
    // why holding items 7 and 100 does not help there.
    const Case cases[] = {
        {"below cap, gold and tier items held", u"C", 100, 1000, {{7, 5}, {100, 2}}, true},
        {"below cap, gold short by one", u"C", 100, 999, {{7, 5}, {100, 2}}, false},
        {"below cap, item 7 counted as an item, not gold", u"C", 100, 100000, {{100, 2}}, false},
        {"at cap: next rank needs met, gold for item 7", u"C", 5000, 50000, {{200, 1}}, true},
        {"at cap: rich in gold but rank item missing", u"C", 5000, 10'000'000, {{7, 5}, {100, 2}}, false},
        {"at cap: gold short for the rank-up", u"C", 5000, 49999, {{200, 1}}, false},
        {"SS: no level or rank alert", u"SS", 100, 10'000'000, {{7, 5}, {100, 2}, {200, 1}}, false},
        {"SS: awakening still alerts", u"SS", 100, 0, {{300012, 30}}, true},
        {"rank missing from the level table", u"A", 100, 10'000'000, {{7, 5}, {100, 2}}, false},
        {"essence one short of the next awakening", u"SS", 100, 0, {{300012, 29}}, false},
    };
    for (const Case& c : cases) {
        // Own adds to what is held, so the stock of the previous case has to go first; gold, rank
        // and experience are simply overwritten.
        user->m_hashMyitems.clear();
        for (auto [item, count] : c.items) Own(item, count);
        user->m_lGold = c.gold;
        SetRank(record.m_strRank, c.rank);
        record.m_lExp = c.exp;
        EXPECT_EQ(csOperatoricon::GrowthAlert(record, *data), c.alert) << c.what;
    }
}

TEST_F(csOperatoriconTest, OwnedDrawFillsLabelsGaugeAndAlert) {
    // Sprites are registered before the draw because the icon looks them up by path while drawing.
    // Numbers in the paths are zero-padded: operator 12 becomes 012 and element 2 becomes 02.
    AddSprite("Images/UI/SkinLibrary/icon-lib-op012");
    AddSprite("Images/UI/Operator/text-rank-c");
    AddSprite("Images/UI/Operator/icon-elemental-small-02");
    AddSprite("Images/UI/Operator/skillicon/skillicon-012-2");
    // This is exactly the price of a level at rank C, so the alert has to show.
    user->m_lGold = 1000;
    Own(7, 5);
    Own(100, 2);
    // The last argument selects the SkinLibrary portrait; with false the icon takes the GameItem
    // one, as the copy test shows.
    icon->InitIcon(parent, record, data, false, true);
    EXPECT_EQ(SpriteName(icon->m_imgOperator), "Images/UI/SkinLibrary/icon-lib-op012");
    EXPECT_EQ(SpriteName(icon->m_imgRank), "Images/UI/Operator/text-rank-c");
    EXPECT_EQ(SpriteName(icon->m_imgElement), "Images/UI/Operator/icon-elemental-small-02");
    // Slots count from 0 and skills from 1, so slot 1 carries the picture ending in 2.
    EXPECT_EQ(icon->m_objSkills[1]->FindChild("icon")->GetComponent<eng::Image>()->sprite()->name,
              "Images/UI/Operator/skillicon/skillicon-012-2");
    EXPECT_EQ(icon->m_strLevel[0]->text(), "<size=16>Lv.</size>3");
    EXPECT_EQ(icon->m_strLevel[1]->text(), "<size=16>Lv.</size>3");
    // Mental 40 out of 100 gives a fill of 0.4.
    EXPECT_FLOAT_EQ(icon->m_imgMentalgauge->fillAmount(), 0.4f);
    EXPECT_EQ(icon->m_imgMentalgauge->color(), (eng::Color{1.f, 0.f, 0.f, 1.f}));  // 40 % is in the red band
    EXPECT_TRUE(icon->m_imgAlimicon->gameObject()->activeSelf());
    EXPECT_EQ(icon->m_iIcontype, 1);
    for (size_t i = 0; i < icon->m_objStars.size(); ++i)
        EXPECT_EQ(icon->m_objStars[i]->activeSelf(), i < 3) << i;

    // The read-only viewer leaves the alert hidden.
    icon->InitIcon(record, data, true, false);
    EXPECT_FALSE(icon->m_imgAlimicon->gameObject()->activeSelf());
}

TEST_F(csOperatoriconTest, NotOwnedIconIsGreyWithClaimTag) {
    // The grey material must be registered before the draw, which fetches it by this path.
    auto gray = std::make_shared<eng::Material>("GRAY");
    eng::Resources::Register("Shader/GRAY", gray);
    icon->InitIcon(parent, data, false);
    EXPECT_EQ(icon->m_strLevel[0]->text(), "<size=16>Lv.</size>1");
    EXPECT_TRUE(icon->m_objClaimtag->activeSelf());
    EXPECT_EQ(icon->m_imgOperator->material(), gray.get());
    EXPECT_EQ(icon->m_imgRank->color(), (eng::Color{0.5f, 0.5f, 0.5f, 1.f}));
    EXPECT_FALSE(icon->m_imgAwakenicon->gameObject()->parent()->activeSelf());
    // Without an owned record, the operator field holds the marker kNotOwnedIndex and the
    // operator's own number 12 moves to the unique id field. Code that reads either field has to
    // test for the marker first.
    EXPECT_EQ(icon->m_Myoperatordata.m_iOperatorindex, 1000000);
    EXPECT_EQ(icon->m_Myoperatordata.m_iUniqindex, 12);
}

TEST_F(csOperatoriconTest, MinusMentalAndExpeditionLabels) {
    icon->InitIcon(parent, record, data, true, false);
    // A loss of 0 still shows the row with the current mental of 40, but leaves the loss label
    // empty instead of printing "-0".
    icon->SetMinusMental(0);
    eng::GameObject* row = icon->m_objMinusmental->GetChild(0);
    EXPECT_TRUE(icon->m_objMinusmental->activeSelf());
    EXPECT_EQ(row->GetChild(0)->GetComponent<eng::Text>()->text(), "40");
    EXPECT_EQ(row->GetChild(2)->GetComponent<eng::Text>()->text(), "");
    icon->SetMinusMental(7);
    EXPECT_EQ(row->GetChild(2)->GetComponent<eng::Text>()->text(), "-7");

    eng::Text* number = icon->m_objExploretag->FindChild("Number")->GetComponent<eng::Text>();
    // The old text proves that number 0 leaves the label alone and merely ends the expedition
    // state; 3 is written with two digits.
    number->SetText("old");
    icon->SetExpedition(0);
    EXPECT_FALSE(icon->ISEXPLORE());
    EXPECT_EQ(number->text(), "old");
    icon->SetExpedition(3);
    EXPECT_TRUE(icon->IsExploresetting());
    EXPECT_EQ(number->text(), "EXPEDTION 03");
}

TEST_F(csOperatoriconTest, HealingProgressIsCappedAtFullAndShortAbilityTextCountsAsNoBonus) {
    eng::Clock::SetForTests(*eng::DateTime::FromParts(2024, 5, 1, 12, 0, 0));
    user->m_strAbilitylevels = u"12";  // shorter than the healing digit: no reduction, no fault
    icon->InitIcon(parent, record, data, true, false);
    ZGS_MYHEALSLOT bed;
    // A bed names its operator by the owned id 501, not by the operator number 12, although the
    // field is called m_iOperatorindex.
    bed.m_iOperatorindex = 501;
    // The start time reads as year, month, day, hour, minute, second, so 11:50:00 lies 600 s
    // before the fixed clock. A full heal takes 6000 s, and the 0.1 gained on top of the stored
    // 0.4 gives 0.5.
    bed.m_lStarttime = 20240501115000;  // 600 s of 60 s x 100 points: +0.1
    icon->SetHealtable(bed);
    EXPECT_TRUE(icon->m_objHealingtag->activeSelf());
    EXPECT_NEAR(icon->m_imgMentalgauge->fillAmount(), 0.5f, 1e-5f);
    EXPECT_EQ(icon->m_strHealingtime->text(), "50 <size=25>%</size>");

    bed.m_lStarttime = 20240101000000;  // healed far longer than needed
    icon->SetHealtable(bed);
    EXPECT_FLOAT_EQ(icon->m_imgMentalgauge->fillAmount(), 1.f);
    EXPECT_EQ(icon->m_strHealingtime->text(), "100 <size=25>%</size>");

    // Operator 0 marks an empty bed, which hides the tag and clears the time text left by the
    // previous call.
    bed.m_iOperatorindex = 0;
    icon->SetHealtable(bed);
    EXPECT_FALSE(icon->m_objHealingtag->activeSelf());
    EXPECT_EQ(icon->m_strHealingtime->text(), "");
    // The fixed clock is global and would leak into later tests without this reset.
    eng::Clock::Reset();
}

TEST_F(csOperatoriconTest, HealingAbilityShortensTheHealTimeAndOutOfRangeLevelsCountAsZero) {
    // Healing uses entry 12 of the ability list, so the vector needs 13 entries. DATAS is indexed
    // by level minus one and holds the percentage taken off the 60 s base.
    auto users = std::make_shared<jsUsersArray>();
    users->ABILITYINFO.emplace(13);
    (*users->ABILITYINFO)[12].DATAS = std::vector<float>{10.f, 50.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 25.f};
    db->m_Userinfos = users;
    struct Case {
        const char16_t* levels;
        float heal;
    };
    // Only the thirteenth character matters here, and its distance from '0' is the level. Level 2
    // reads 50, so 60 loses 30; level 10 reads 25, so 60 loses 15. The reduction is cut to whole
    // seconds before it is subtracted.
    const Case cases[] = {
        {u"0000000000002", 30.f},  // level 2: 50 %
        {u"000000000000:", 45.f},  // level 10, the character after '9': 25 %
        {u"000000000000;", 60.f},  // level 11 is beyond the list
        {u"0000000000001", 55.f},  // level 1: 10 % of 60 in single precision is 5.9999996, truncated to 5
        {u"0000000000009", 60.f},  // level 9 lists no reduction
        {u"0000000000000", 60.f}, {u"", 60.f},
    };
    for (const Case& c : cases) {
        user->m_strAbilitylevels = c.levels;
        EXPECT_FLOAT_EQ(csOperatoricon::HealTime(), c.heal);
    }
}

TEST_F(csOperatoriconTest, TeamCheckMarksAndClickMessage) {
    icon->InitIcon(parent, record, data, true, false);
    struct Case {
        int mark;
        bool team;
    };
    // The skill objects double as team marks, so a valid mark shows one of them and hides the
    // other two. Marks -1 and 3 lie outside the three slots, hide them all and end the team state.
    for (const Case c : {Case{0, true}, Case{2, true}, Case{-1, false}, Case{3, false}}) {
        icon->TeamCheck(c.mark);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(icon->m_objSkills[k]->activeSelf(), k == c.mark);
        EXPECT_EQ(icon->IsTeamsetting(), c.team) << c.mark;
    }
    // SetCheck flips the selection and returns the new state, so a second call returns false.
    EXPECT_TRUE(icon->SetCheck());
    EXPECT_TRUE(icon->m_objSelected->activeSelf());
    EXPECT_FALSE(icon->SetCheck());

    icon->gameObject()->GetComponent<eng::Button>()->Click();
    ASSERT_EQ(sink->log, std::vector<std::string>{"OnClickedIcon"});
    EXPECT_EQ(sink->lastObject, icon->gameObject());
    EXPECT_FALSE(icon->m_imgIsnewicon->gameObject()->activeSelf());
}

TEST_F(csOperatoriconTest, CopyAndChangeCarryTheVisibleStateAndRecord) {
    AddSprite("Images/UI/GameItem/icon-item-char-012");
    csOperatoricon* slot = Make<csOperatoricon>(iconpaths::kOperatoricon);
    icon->InitIcon(parent, record, data, true, false);
    // The slot was never drawn itself, so all it shows here comes from the copy, the record
    // included.
    slot->CopyIcon(icon);
    EXPECT_EQ(SpriteName(slot->m_imgOperator), "Images/UI/GameItem/icon-item-char-012");
    EXPECT_EQ(slot->m_strLevel[1]->text(), "<size=16>Lv.</size>3");
    EXPECT_FLOAT_EQ(slot->m_imgMentalgauge->fillAmount(), 0.4f);
    EXPECT_EQ(slot->m_Myoperatordata.m_iUniqindex, 501);

    ZGS_MYOPERATOR other = record;
    other.m_iUniqindex = 777;
    other.m_iLevel = 9;
    other.m_iMental = 90;
    slot->InitIcon(parent, other, data, true, false);
    // ChangeIcon swaps both ways: each icon ends with the other's record and labels. The gauge
    // colour must follow too, since 40 lies in the red band and 90 in the green one.
    icon->ChangeIcon(slot);
    EXPECT_EQ(icon->m_Myoperatordata.m_iUniqindex, 777);
    EXPECT_EQ(slot->m_Myoperatordata.m_iUniqindex, 501);
    EXPECT_EQ(icon->m_strLevel[0]->text(), "<size=16>Lv.</size>9");
    EXPECT_EQ(slot->m_strLevel[1]->text(), "<size=16>Lv.</size>3");
    EXPECT_EQ(icon->m_imgMentalgauge->color(), (eng::Color{0.f, 1.f, 0.f, 1.f}));  // 90 % recoloured green
}

}  // namespace
