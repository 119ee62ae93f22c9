#include "game/screens/striker/csStrikerexpupView.h"

#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/protocol/zgsStriker.h"
#include "game/screens/striker/StrikerScreenTest.h"
#include "game/screens/striker/csBattleManage.h"
#include "game/screens/striker/csStrikerInfo.h"
#include "game/screens/striker/csStrikerSetting.h"
#include "game/ui/csLookCaptions.h"
#include "game/ui/csStrikericon.h"
#include "testkit/Frames.h"

namespace {

using striketest::Striker;

class csStrikerexpupViewTest : public striketest::StrikerScreenTest {
protected:
    void SetUp() override {
        StrikerScreenTest::SetUp();
        manage = Make<csBattleManage>(strikerpaths::kHub);
        detail = manage->m_StrikerSetting.get();
        view = detail->m_StrikerexpupView.get();
    }
    // Opens the feeding of `grown` from the detail screen and waits for the grid.
    void Open(const ZGS_MYSTRIKER& grown) {
        Own(grown);
        detail->gameObject()->SetActive(true);
        detail->InitStrikerSetting(grown);
        detail->OnClickedExpplus();
        ASSERT_TRUE(view->gameObject()->activeSelf());
        stepper.Step(2);
        ASSERT_TRUE(StepUntil([&] { return !view->m_bRevealing; }));
    }
    csStrikericon* IconOf(int32_t id) const {
        for (const auto& i : view->m_lstStrikericons)
            if (i && i->m_Mystrikerdata.m_iUniqindex == id) return i.get();
        return nullptr;
    }
    void Tap(int32_t id) { view->OnClickedIcon(IconOf(id)->gameObject()); }
    csItem* Chip(size_t p) const { return view->m_Expchipicons[p].get(); }
    std::string ChipLabel(size_t p) const {
        return Chip(p)
            ->gameObject()
            ->GetChild(0)
            ->FindChild("Count")
            ->GetChild(0)
            ->GetComponent<eng::Text>()
            ->text();
    }
    ZGS_EXPUP_MYSTRIKER ExpupSent() const {
        const auto sent = Sent(ZGSProtocol::ZGS_EXPUP_MYSTRIKER);
        EXPECT_FALSE(sent.empty());
        if (sent.empty()) return {};
        const auto asked = testkit::Asked<ZGS_EXPUP_MYSTRIKER>(sent.back().m_arrPayload);
        EXPECT_TRUE(asked);
        return asked.value_or(ZGS_EXPUP_MYSTRIKER{});
    }
    csBattleManage* manage = nullptr;
    csStrikerSetting* detail = nullptr;
    csStrikerexpupView* view = nullptr;
};

TEST_F(csStrikerexpupViewTest, EachKindStopsAtTheCapOnItsOwn) {
    // Grade C: feeding stops at exp 1000. Three-star materials give 300 each.
    for (int32_t id = 911; id <= 915; ++id) Own(Striker(id, 1, u"C", 1));
    OwnItem(1300002, 5);  // 1000 exp a chip
    Open(Striker(901, 1, u"C", 1));
    EXPECT_EQ(view->m_lstStrikericons.size(), 5u);  // never itself
    // Before any choice the count says none of the five listed is chosen, as its words say.
    EXPECT_EQ(Text(view->m_strStrikercount), "0/5");
    EXPECT_EQ(csLookCaptions::Find(*view->m_strStrikercount->gameObject()), "Strikers chosen / listed");
    for (int32_t id = 911; id <= 915; ++id) Tap(id);
    // 0 -> 300 -> 600 -> 900 -> 1200: the fifth tap is refused.
    EXPECT_EQ(view->m_arrMaterialstrikers.size(), 4u);
    EXPECT_EQ(Text(view->m_strStrikercount), "4/5");
    // Chips count only chips: the first is taken, the second refused.
    view->OnClickedItem(Chip(1));
    view->OnClickedItem(Chip(1));
    EXPECT_EQ(view->m_hashSelecteditems.at(1300002), 1);
    EXPECT_EQ(ChipLabel(1), "1/5");
    EXPECT_EQ(Text(view->m_Strikerinfo->m_strExp), "MAX");
    // A chosen striker can always be let go.
    Tap(911);
    EXPECT_EQ(view->m_arrMaterialstrikers.size(), 3u);
    view->OnClickedMinusitem(Chip(1));
    EXPECT_TRUE(view->m_hashSelecteditems.empty());
    EXPECT_EQ(ChipLabel(1), "5");
}

TEST_F(csStrikerexpupViewTest, LockedAndTeamStrikersCannotBeChosen) {
    Own(Striker(911, 1, u"C", 1, 0, 0, 1));
    Own(Striker(912, 1, u"C", 1));
    Open(Striker(901, 1, u"C", 1));
    IconOf(912)->m_objTeamset->SetActive(true);
    Tap(911);
    Tap(912);
    EXPECT_TRUE(view->m_arrMaterialstrikers.empty());
    view->OnClickedAutocheck();
    // Auto-select passes the locked one over but does not look at team marks.
    EXPECT_EQ(view->m_arrMaterialstrikers, std::vector<int32_t>{912});
}

TEST_F(csStrikerexpupViewTest, AutoSelectUsesChipsFirstThenPlainWeakStrikers) {
    struct Case {
        const char* name;
        int64_t exp;
        int32_t chips;
        std::vector<int32_t> materials;
        int32_t chosenChips;
    } cases[] = {
        // Level 1 at 0: 100 needed. One small chip does it.
        {"chips cover it", 0, 3, {}, 1},
        // Without chips: the weakest plain striker (1 star, 100) is enough.
        {"one weak striker", 0, 0, {923}, 0},
        // Level 2 at 150: 50 needed; the chip (100) overshoots by less than a unit.
        {"part of a level", 150, 3, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        um->m_hashMystrikers.clear();
        um->m_hashMyitems.clear();
        Own(Striker(921, 1, u"C", 2));           // level 2: never
        Own(Striker(922, 1, u"C", 1, 0, 1));     // awakened: never
        Own(Striker(923, 3, u"C", 1));           // 1 star, plain
        Own(Striker(924, 4, u"C", 1));           // 4 stars: never
        Own(Striker(925, 1, u"C", 1, 0, 0, 1));  // locked: never
        if (c.chips > 0) OwnItem(1300001, c.chips);
        Open(Striker(901, 1, u"C", c.exp >= 100 ? 2 : 1, c.exp));
        view->OnClickedAutocheck();
        EXPECT_EQ(view->m_arrMaterialstrikers, c.materials);
        const auto it = view->m_hashSelecteditems.find(1300001);
        EXPECT_EQ(it != view->m_hashSelecteditems.end() ? it->second : 0, c.chosenChips);
        view->OnClickExit();
    }
}

// The grid shows grade "C" before "A"; auto-select weighs "A" first, and the panel lists that order.
TEST_F(csStrikerexpupViewTest, TheConfirmationListsTheStrikersInTheAutoSelectOrder) {
    Own(Striker(931, 3, u"A", 1));
    Own(Striker(932, 3, u"C", 1));
    Open(Striker(901, 1, u"C", 1));
    Tap(932);                    // 100 of the 100 to level 2
    view->OnClickedAutocheck();  // the next 100 to level 3
    EXPECT_EQ(view->m_arrMaterialstrikers, (std::vector<int32_t>{932, 931}));
    view->OnClickedItemuse();
    ASSERT_TRUE(view->m_Questionpopup->gameObject()->activeSelf());
    // The panel asks what its OK does with the strikers it lists.
    EXPECT_NE(view->m_Questionpopup->gameObject()
                  ->FindChild("Question")
                  ->GetComponent<eng::Text>()
                  ->text()
                  .find("used up"),
              std::string::npos);
    std::vector<int32_t> listed;
    eng::GameObject* list = view->m_Questionpopup->m_tfItemlist.get();
    for (int i = 0; i < list->childCount(); ++i)
        listed.push_back(list->GetChild(i)->GetComponent<csStrikericon>()->m_Mystrikerdata.m_iUniqindex);
    EXPECT_EQ(listed, (std::vector<int32_t>{931, 932}));
}

TEST_F(csStrikerexpupViewTest, AutoSelectAddsNothingAtTheCap) {
    OwnItem(1300001, 50);
    Own(Striker(923, 3, u"C", 1));
    Open(Striker(901, 1, u"C", 10, 999));
    view->OnClickedItem(Chip(0));  // 1099: past the cap of 1000
    view->OnClickedAutocheck();
    EXPECT_EQ(view->m_hashSelecteditems.at(1300001), 1);
    EXPECT_TRUE(view->m_arrMaterialstrikers.empty());
}

TEST_F(csStrikerexpupViewTest, AutoSelectMeasuresTheNeedIn64Bits) {
    // The next level lies 3e9 away: in 32 bits the need would read negative and nothing be chosen.
    for (int32_t level = 2; level <= 100; ++level)
        Store().m_hashStrikerexpinfo[level] = 3'000'000'000LL + level;
    OwnItem(1300001, 3);
    Open(Striker(901, 1, u"C", 1));
    view->OnClickedAutocheck();
    EXPECT_EQ(view->m_hashSelecteditems.at(1300001), 3);
}

TEST_F(csStrikerexpupViewTest, GrownOrStrongMaterialsAskFirstChipsAloneDoNot) {
    Own(Striker(921, 1, u"C", 2));
    Own(Striker(923, 3, u"C", 1));
    OwnItem(1300001, 3);
    Open(Striker(901, 1, u"C", 1));
    ZGS_EXPUP_MYSTRIKER_FAIL_U refused;
    refused.m_iResult = 1;
    // Chips only: straight to the server.
    Script(ZGSProtocol::ZGS_EXPUP_MYSTRIKER,
           {testkit::Reply(ZGSProtocol::ZGS_EXPUP_MYSTRIKER_FAIL_U, refused)});
    view->OnClickedItem(Chip(0));
    view->OnClickedItemuse();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_EXPUP_MYSTRIKER));
    ASSERT_EQ(Popups().size(), 1u);  // the refusal
    ClearPopups();
    // A plain material: the panel, then no question.
    Tap(923);
    view->OnClickedItemuse();
    ASSERT_TRUE(view->m_Questionpopup->gameObject()->activeSelf());
    EXPECT_EQ(view->m_Questionpopup->m_tfItemlist->childCount(), 1);
    Script(ZGSProtocol::ZGS_EXPUP_MYSTRIKER,
           {testkit::Reply(ZGSProtocol::ZGS_EXPUP_MYSTRIKER_FAIL_U, refused)});
    view->m_Questionpopup->OnClickedOK();
    EXPECT_TRUE(Popups().empty());
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_EXPUP_MYSTRIKER, 2));
    ClearPopups();
    // A grown one among them: one question, and the request waits for its OK.
    Tap(921);
    view->OnClickedItemuse();
    view->m_Questionpopup->OnClickedOK();
    ASSERT_EQ(Popups().size(), 1u);
    stepper.Step(3);
    EXPECT_EQ(Sent(ZGSProtocol::ZGS_EXPUP_MYSTRIKER).size(), 2u);
    Script(ZGSProtocol::ZGS_EXPUP_MYSTRIKER,
           {testkit::Reply(ZGSProtocol::ZGS_EXPUP_MYSTRIKER_FAIL_U, refused)});
    ASSERT_TRUE(Answer(true));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_EXPUP_MYSTRIKER, 3));
    EXPECT_EQ(ExpupSent().m_iMaterialstrikerindex, (std::vector<int32_t>{923, 921}));
    EXPECT_EQ(ExpupSent().m_iChipcount, 1);
}

TEST_F(csStrikerexpupViewTest, NothingChosenOrMoreThanAHundredSendsNothing) {
    Open(Striker(901, 1, u"C", 1));
    view->OnClickedItemuse();
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage("스트라이커를 선택하세요."));
    for (int32_t id = 1; id <= 101; ++id) view->m_arrMaterialstrikers.push_back(id);
    view->RequestExpup();
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage("최대 100개까지만 사용가능합니다."));
    stepper.Step(3);
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_EXPUP_MYSTRIKER).empty());
}

TEST_F(csStrikerexpupViewTest, ASuccessRemovesTheFedStrikersEverywhere) {
    Own(Striker(911, 1, u"C", 1));
    Own(Striker(912, 1, u"C", 1));
    OwnItem(1300001, 4);
    um->m_Pvpsoloteam.m_iStrikerids = {911, 901};
    um->m_Pvpsoloteam.m_Strikers = {Striker(911, 1, u"C", 1), Striker(901, 1, u"C", 1)};
    Open(Striker(901, 1, u"C", 1));
    Tap(911);
    view->OnClickedItem(Chip(0));
    ZGS_EXPUP_MYSTRIKER_SUCC_U ok;
    ok.m_arrList[0] = Striker(901, 1, u"C", 4, 400);
    ok.m_iMaterialstrikercount = 1;
    ok.m_iMaterialstrikerindex = {911};
    ok.m_iChipcount = 2;
    ok.m_arrChipitems = {{1300001, 3}, {1300009, 7}};  // the second is not held: dropped
    Script(ZGSProtocol::ZGS_EXPUP_MYSTRIKER, {testkit::Reply(ZGSProtocol::ZGS_EXPUP_MYSTRIKER_SUCC_U, ok)});
    view->OnClickedItemuse();
    view->m_Questionpopup->OnClickedOK();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_EXPUP_MYSTRIKER));
    EXPECT_FALSE(um->m_hashMystrikers.contains(911));
    EXPECT_EQ(um->m_hashMystrikers.at(901).m_iLevel, 4);
    EXPECT_EQ(um->m_hashMyitems.at(1300001).m_iCount, 3);
    EXPECT_FALSE(um->m_hashMyitems.contains(1300009));
    // The team no longer names the eaten striker and holds the fed one's new record.
    EXPECT_EQ(um->m_Pvpsoloteam.m_iStrikerids[0], 0);
    EXPECT_EQ(um->m_Pvpsoloteam.m_Strikers[0].m_iUniqindex, 0);
    EXPECT_EQ(um->m_Pvpsoloteam.m_Strikers[1].m_iLevel, 4);
    EXPECT_TRUE(view->m_bLevelup);
    EXPECT_TRUE(view->m_Strikerinfo->m_objLevelup->activeSelf());
    EXPECT_EQ(ChipLabel(0), "3");
    stepper.Step(70);
    EXPECT_FALSE(view->m_Strikerinfo->m_objLevelup->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return !view->m_bRevealing; }));
    EXPECT_EQ(view->m_lstStrikericons.size(), 1u);
}

}  // namespace
