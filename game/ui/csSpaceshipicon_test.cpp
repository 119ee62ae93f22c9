/*
 * Checks GrowthAlert against a table of ranks, levels, gold and items, and checks what both draw
 * forms and a rank-up leave in the icon's widgets. The fixture fills the tables for ranks A and S,
 * adds ship 3 and an owned level 5 record of rank A, and makes a new icon for each test. Tests
 * then change data and record in place before they draw or ask.
 */
#include "game/ui/csSpaceshipicon.h"

#include <gtest/gtest.h>

#include "testkit/IconTest.h"

namespace {

// Leaving out needs gives a row that asks for nothing.
jsSpaceshiprank RankRow(const char* rank, int s1, int s2, int s3, int s4, jsNeedslots needs = {}) {
    jsSpaceshiprank r;
    r.RANKING = rank;
    r.PARTSSLOT1 = s1;
    r.PARTSSLOT2 = s2;
    r.PARTSSLOT3 = s3;
    r.PARTSSLOT4 = s4;
    r.NEEDITEM = std::move(needs);
    return r;
}

class csSpaceshipiconTest : public IconTest {
protected:
    void SetUp() override {
        IconTest::SetUp();
        // The top levels put an A ship at its maximum at 30 and an S ship at 40. SS gets no tier
        // row.
        for (auto [rank, max] : {std::pair{"A", 30}, std::pair{"S", 40}}) {
            auto t = std::make_shared<jsTierinfo>();
            t->RANKING = rank;
            t->MAXLEVEL = max;
            db->m_hashSpaceshiptierinfo.emplace(rank, t);
            auto l = std::make_shared<jsSpaceshipLevelupinfo>();
            l->RANKING = rank;
            // Items 7 and 50 carry counts no case can meet, so they would block every level-up if
            // they were counted; only two pieces of 100001 matter.
            l->NEEDITEM = std::vector<jsNeeditem>{{7, 999999}, {50, 999}, {100001, 2}};
            db->m_hashSpaceshiplevelup.emplace(rank, l);
        }
        data = std::make_shared<jsSpaceship>();
        data->UNIQINDEX = 3;
        data->PRICE = 12345;
        // The A slots mix two shapes with 0 and -1 to cover both kinds of empty slot. A ship that
        // is already A reads the needs of the S row, so those on the A row must not affect its
        // alert.
        data->RANK = std::vector<jsSpaceshiprank>{
            RankRow("A", 1, 2, 0, -1, {jsNeeditem{7, 8000}, jsNeeditem{200002, 1}, jsNeeditem{9, 99}}),
            RankRow("S", 1, 1, 1, 1)};
        db->m_hashSpaceships.emplace(3, data);
        record.m_iUniqindex = 70;
        record.m_iSpaceshipindex = 3;
        SetRank(record.m_strRank, u"A");
        record.m_iLevel = 5;
        icon = Make<csSpaceshipicon>(iconpaths::kSpaceshipicon);
        ASSERT_NE(icon, nullptr);
    }
    std::shared_ptr<jsSpaceship> data;
    ZGS_MYSPACESHIP record;
    csSpaceshipicon* icon = nullptr;
};

TEST_F(csSpaceshipiconTest, GrowthAlertTable) {
    struct Case {
        const char* what;
        const char16_t* rank;
        int32_t level;
        int64_t gold;
        // Item index and owned count.
        std::vector<std::pair<int32_t, int32_t>> items;
        bool alert;
    };
    const Case cases[] = {
        {"level-up: item 7 and items outside the range never block", u"A", 5, 2000, {{100001, 2}}, true},
        {"level-up: ship item short", u"A", 5, 2000, {{100001, 1}}, false},
        {"level-up: gold short of the cost (2000 at level 5)", u"A", 5, 1999, {{100001, 2}}, false},
        {"S at its maximum without an SS row", u"S", 40, 0, {}, true},
        {"A at its maximum: S needs the gold for item 7", u"A", 30, 8000, {{200002, 1}}, true},
        {"A at its maximum: gold one short for item 7", u"A", 30, 7999, {{200002, 1}}, false},
        {"A at its maximum: S ship item missing", u"A", 30, 8000, {}, false},
        {"SS never alerts", u"SS", 99, 1'000'000, {}, false},
    };
    // Ranking up from A to S costs gold (item 7) and a ship item.
    (*data->RANK)[1].NEEDITEM =
        jsNeedslots{std::nullopt, jsNeeditem{7, 8000}, std::nullopt, jsNeeditem{200002, 1}};
    // The cases share one player and one record, so items, gold, rank and level are all set again
    // each time.
    for (const Case& c : cases) {
        user->m_hashMyitems.clear();
        for (auto [item, count] : c.items) Own(item, count);
        user->m_lGold = c.gold;
        SetRank(record.m_strRank, c.rank);
        record.m_iLevel = c.level;
        EXPECT_EQ(csSpaceshipicon::GrowthAlert(record, *data), c.alert) << c.what;
    }
}

TEST_F(csSpaceshipiconTest, OwnedDrawShowsSlotShapesAtAQuarterOfTheirSize) {
    // The size gives whole numbers after quartering: 80 by 40 must come out as 20 by 10.
    AddSprite("Images/UI/Mission/parts-01", {80.f, 40.f});
    AddSprite("Images/UI/Mission/parts-02", {80.f, 40.f});
    icon->InitIcon(parent, record, data, false, 2, u"S", false);
    EXPECT_EQ(icon->m_iSpaceshipcharindex, 2);
    EXPECT_EQ(icon->m_strSpaceshipskinrank, u"S");
    const bool shown[4] = {true, true, false, false};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(icon->m_imgShapes[k]->gameObject()->activeSelf(), shown[k]) << k;
    EXPECT_EQ(icon->m_imgShapes[0]->rectTransform()->sizeDelta(), (eng::Vector2{20.f, 10.f}));
    EXPECT_EQ(SpriteName(icon->m_imgShapes[1]), "Images/UI/Mission/parts-02");
    // Outside library style both labels get the level, so the second is as good a check as the
    // first.
    EXPECT_EQ(icon->m_strLevel[1]->text(), "<size=16>Lv.</size>5");
    EXPECT_EQ(icon->m_iIcontype, 0);
}

TEST_F(csSpaceshipiconTest, BuyableShipShowsThePriceWithSeparators) {
    icon->InitIcon(parent, data, false);
    EXPECT_EQ(icon->m_strLevel[0]->text(), "12,345");
    EXPECT_EQ(icon->m_strLevel[1]->text(), "12,345");
    EXPECT_TRUE(icon->m_objGold->activeSelf());
    EXPECT_EQ(icon->m_Myspaceshipdata.m_iSpaceshipindex, 3);
    EXPECT_EQ(icon->m_Myspaceshipdata.m_strRank, u"C");
    EXPECT_EQ(icon->m_Myspaceshipdata.m_iUniqindex, 0);  // how owners tell it from an owned ship

    // The icon holds no copy of the price, so changing the shared row and drawing again is enough.
    // Zero must give an empty label, and a non-zero MONEYTYPE the crystal.
    data->PRICE = 0;
    data->MONEYTYPE = 1;
    icon->InitIcon(parent, data, true);
    EXPECT_EQ(icon->m_strLevel[1]->text(), "");
    EXPECT_TRUE(icon->m_objCrystal->activeSelf());
    // Library style has to switch the price box on.
    EXPECT_TRUE(icon->m_objGold->parent()->activeSelf());
}

TEST_F(csSpaceshipiconTest, RankupKeepsTheOldBadgeUntilDrawnAgain) {
    // Both badges are registered, so a badge that did change would show up as a different sprite
    // name.
    AddSprite("Images/UI/Operator/text-rank-a");
    AddSprite("Images/UI/Operator/text-rank-s");
    // Library style is needed here, since it is the form that sets the rank badge.
    icon->InitIcon(parent, record, data, false, 0, u"", true);
    ZGS_MYSPACESHIP up = record;
    SetRank(up.m_strRank, u"S");
    up.m_iLevel = 31;
    icon->SpaceshipRankup(up);
    EXPECT_EQ(SpriteName(icon->m_imgRank), "Images/UI/Operator/text-rank-a");
    EXPECT_EQ(icon->m_strLevel[0]->text(), "<size=16>Lv.</size>31");
    EXPECT_EQ(icon->m_Myspaceshipdata.m_strRank, u"S");
}

}  // namespace
