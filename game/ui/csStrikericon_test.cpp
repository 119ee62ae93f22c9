/*
 * Checks the striker icon against small hand-made tables: when the growth alert rises, which lock
 * mark lights, and what a draw, a refresh and a team check leave visible. The fixture fills the
 * tables, one striker row and a matching owned record, then makes the icon. The tests change the
 * record or the user's holdings before calling the icon.
 */
#include "game/ui/csStrikericon.h"

#include <gtest/gtest.h>

#include "testkit/IconTest.h"

namespace {

class csStrikericonTest : public IconTest {
protected:
    void SetUp() override {
        IconTest::SetUp();
        // Row order is rank order: GrowthAlert takes the row after C as the next rank.
        for (auto [rank, max] : {std::pair{"C", 10}, std::pair{"B", 20}}) {
            auto row = std::make_shared<jsStrikerlevelupinfo>();
            row->RANKING = rank;
            row->MAXLEVEL = max;
            db->m_arrStrikerlevelupinfo.push_back(row);
        }
        // Level 11 is one past C's cap of 10, the level whose experience GrowthAlert compares.
        db->m_hashStrikerexpinfo = {{11, 5000}};
        auto step = std::make_shared<jsStrikerAwaken>();
        // Step 1 is the next one for a record at awakening 0, and asks for two copies besides the
        // striker itself.
        step->NEEDSTRIKERCOUNT = 2;
        step->SMALLICON = "Striker/awaken-1";
        db->m_hashStrikerAwakens.emplace(1, step);
        data = std::make_shared<jsStrikerdata>();
        data->UNIQINDEX = 4;
        data->STAR = 2;
        data->ICON = "st004";
        // The cost of reaching B: 3000 of item 7, which the cases below supply as gold, and one of
        // item 150.
        jsOperatorrank b;
        b.RANKING = "B";
        b.NEEDITEM = jsNeedslots{jsNeeditem{7, 3000}, std::nullopt, jsNeeditem{150, 1},
                                 std::nullopt};  // absent: nothing
        data->RANK.push_back(b);
        db->m_hashStrikers.emplace(4, data);
        record.m_iUniqindex = 90;
        record.m_iStrikerindex = 4;
        SetRank(record.m_strRank, u"C");
        record.m_lExp = 5000;
        icon = Make<csStrikericon>(iconpaths::kStrikericon);
        ASSERT_NE(icon, nullptr);
    }
    std::shared_ptr<jsStrikerdata> data;
    ZGS_MYSTRIKER record;
    csStrikericon* icon = nullptr;
};

TEST_F(csStrikericonTest, AlertOnlyAtTheRankCapOrFromSpareCopies) {
    struct Case {
        const char* what;
        int64_t exp;
        int64_t gold;
        bool item;
        int32_t copies;  // 0: no count for the striker
        bool alert;
    };
    // The first three cases have no copies, so the rank path decides; the last two have 0
    // experience, so the copies decide.
    const Case cases[] = {
        {"at cap, rank-up needs held", 5000, 3000, true, 0, true},
        {"one point below cap, whatever the gold", 4999, 1'000'000, true, 0, false},
        {"at cap, gold short", 5000, 2999, true, 0, false},
        {"three copies, two needed besides this one", 0, 0, false, 3, true},
        {"two copies: one spare is not enough", 0, 0, false, 2, false},
    };
    for (const Case& c : cases) {
        user->m_hashMyitems.clear();
        if (c.item) Own(150, 1);
        user->m_lGold = c.gold;
        record.m_lExp = c.exp;
        csStrikercounts counts;
        // For 0 the striker is left out of the map altogether, which exercises the lookup that
        // finds nothing.
        if (c.copies > 0) counts[4] = c.copies;
        EXPECT_EQ(csStrikericon::GrowthAlert(record, *data, &counts), c.alert) << c.what;
    }
}

TEST_F(csStrikericonTest, MaterialPickerPutsTheLockOnTheSecondMark) {
    record.m_iLock = 1;
    icon->InitIcon(parent, record, data, nullptr, 0);
    EXPECT_TRUE(icon->m_objLock2->activeSelf());
    EXPECT_FALSE(icon->m_objLock->activeSelf());
    // Same record, other flag: m_objLock was off after the first call, so this call is what lights
    // it.
    icon->InitIcon(parent, record, data, nullptr, 1);
    EXPECT_TRUE(icon->m_objLock->activeSelf());
    // Comes from OnEnable, not from the draw.
    EXPECT_EQ(icon->m_iIcontype, 3);
}

TEST_F(csStrikericonTest, DrawsPortraitStarsAwakeningAndRefreshesTheLock) {
    AddSprite("Images/UI/Striker/Icon/st004");
    AddSprite("Images/UI/Striker/awaken-1", {64.f, 32.f});
    record.m_iAwaken = 1;
    record.m_iLevel = 8;
    icon->InitIcon(parent, record, data, nullptr, 1);
    EXPECT_EQ(SpriteName(icon->m_imgStriker), "Images/UI/Striker/Icon/st004");
    EXPECT_EQ(icon->m_strLevel[1]->text(), "<size=16>Lv.</size>8");
    EXPECT_TRUE(icon->m_imgAwakenicon->gameObject()->activeSelf());
    // The size is that of the 64 by 32 sprite registered above, applied through SetNativeSize.
    EXPECT_EQ(icon->m_imgAwakenicon->rectTransform()->sizeDelta(), (eng::Vector2{64.f, 32.f}));
    for (size_t i = 0; i < icon->m_objStars.size(); ++i) EXPECT_EQ(icon->m_objStars[i]->activeSelf(), i < 2);

    // Changes the icon's own copy, since RefreshIcon does not look at the fixture's record.
    icon->m_Mystrikerdata.m_iLock = 1;
    icon->RefreshIcon();
    EXPECT_TRUE(icon->m_objLock->activeSelf());

    // Team marks: shown for a slot, the number marks hidden only then.
    icon->m_objTeamsets[0]->SetActive(true);
    icon->TeamCheck(-1);
    EXPECT_FALSE(icon->IsTeamsetting());
    EXPECT_TRUE(icon->m_objTeamsets[0]->activeSelf());
    icon->TeamCheck(1);
    EXPECT_TRUE(icon->IsTeamsetting());
    EXPECT_FALSE(icon->m_objTeamsets[0]->activeSelf());
}

}  // namespace
