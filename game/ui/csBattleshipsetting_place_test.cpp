// A unit placed into an empty slot of the team screen by taps, and the team saved by the exit.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Look.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsTeam.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csFleetNavigator.h"
#include "game/ui/csFleetTeamsettingTemplates.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csTeamsetting.h"
#include "testkit/Frames.h"
#include "testkit/ScreenTest.h"

namespace {

using Z = ZGSProtocol;

// Ship 5 (kind 1, its rank's first parts slot of shape 1), operators 11 and 12, part 31 of shape 1;
// the first three operator slots open.
class csBattleshipsettingPlaceTest : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterFleetTeamsettingTemplates();
        csJsondatas& db = Store();
        auto services = std::make_shared<jsServiceArray>();
        services->PASSIVESLOT1OPEN = 1;
        services->PASSIVESLOT2OPEN = 5;
        services->ACTICESLOTOPEN = 10;
        db.m_Services = services;
        auto ship = std::make_shared<jsSpaceship>();
        ship->UNIQINDEX = 1;
        jsSpaceshiprank rank;
        rank.RANKING = "C";
        rank.PARTSSLOT1 = 1, rank.PARTSSLOT2 = 2, rank.PARTSSLOT3 = 3, rank.PARTSSLOT4 = 4;
        ship->RANK = std::vector<jsSpaceshiprank>{rank};
        db.m_hashSpaceships[1] = ship;
        auto op = std::make_shared<jsOperatordata>();
        op->UNIQINDEX = 3;
        db.m_hashOperators[3] = op;
        auto part = std::make_shared<jsParts>();
        part->UNIQINDEX = 41;
        part->SLOTSHAPE = 1;
        db.m_hashPartses[41] = part;
        um->m_iMylastmission[0] = 5;
        ZGS_MYSPACESHIP myship;
        myship.m_iUniqindex = 5;
        myship.m_iSpaceshipindex = 1;
        myship.m_strRank = u"C";
        um->m_hashMyspaceships[5] = myship;
        for (int32_t myindex : {11, 12}) {
            ZGS_MYOPERATOR rec;
            rec.m_iUniqindex = myindex;
            rec.m_iOperatorindex = 3;
            rec.m_strRank = u"C";
            um->m_hashMyoperators[myindex] = rec;
        }
        ZGS_MYPART mypart;
        mypart.m_iUniqindex = 31;
        mypart.m_iPartindex = 41;
        um->m_arrMyparts.push_back(mypart);
        // the lobby's panel, which shows the saved team
        lobbypanel = csTeamsetting::Build(canvas)->GetComponent<csTeamsetting>();
    }
    void Open(const ZGS_MYTEAM& team1) {
        um->m_Myteams[0] = um->ChangeMyteam(team1);
        lobbypanel->SetTeamsetting(nullptr);
        eng::GameObject* obj = eng::Instantiate(
            eng::Resources::Load<eng::ObjectTemplate>(teamsettingpaths::kBattleshipsetting), canvas);
        screen = obj->GetComponent<csBattleshipsetting>();
        obj->SetActive(true);
        screen->InitBattleshipsetting(1, 0);
        ASSERT_TRUE(StepUntil([&] { return screen->m_bInitialized; }, 60));
        StepUntil([] { return false; }, 5);  // the parts list and the sorts settle
    }
    static ZGS_MYTEAM Team(int32_t ship, std::array<int32_t, 4> operators,
                           std::array<int32_t, 4> parts = {}) {
        ZGS_MYTEAM t;
        t.m_iBattleship = ship;
        t.m_iOperators = operators;
        t.m_iParts = parts;
        return t;
    }
    csIcon* ListIcon(size_t tab, int32_t myindex) const {
        for (const auto& ref : screen->m_lstUniticons[tab]) {
            int32_t m = 0;
            csBattleshipsetting::IconKind(ref.get(), &m);
            if (m == myindex) return ref.get();
        }
        return nullptr;
    }

    csTeamsetting* lobbypanel = nullptr;
    csBattleshipsetting* screen = nullptr;
};

TEST_F(csBattleshipsettingPlaceTest, AUnitTappedIntoAnEmptySlotIsSavedAndShown) {
    struct Case {
        const char* name;
        ZGS_MYTEAM before;
        size_t tab;
        int32_t unit;
        const char* slot;  // the lifted slot's empty face
        ZGS_MYTEAM after;
    };
    const Case cases[] = {
        {"operator", Team(5, {11, 0, 0, 0}), 0, 12, "Blackback/Operator2/Emptyslot", Team(5, {11, 12, 0, 0})},
        {"battleship", Team(0, {11, 0, 0, 0}), 1, 5, "Blackback/Battleship/Emptyslot",
         Team(5, {11, 0, 0, 0})},
        {"part", Team(5, {11, 0, 0, 0}), 2, 31, "Blackback/Parts1/Emptyslot",
         Team(5, {11, 0, 0, 0}, {31, 0, 0, 0})},
    };
    size_t saves = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.before);
        csIcon* chosen = ListIcon(c.tab, c.unit);
        ASSERT_NE(chosen, nullptr);
        // the list's tab, its icon, then the detail's equip button (the detail is the unit screens' own)
        ASSERT_TRUE(Press(screen, "Tab" + std::to_string(c.tab + 1)));
        StepUntil([] { return false; }, 2);
        ASSERT_TRUE(Press(chosen, ""));
        if (c.tab == 0) screen->OperatorTeamSelect(false, c.unit);
        if (c.tab == 1) screen->SpaceshipTeamSelect(false, c.unit);
        if (c.tab == 2) screen->PartsTeamSelect(false, c.unit, 41);
        ASSERT_TRUE(Press(screen, c.slot));
        EXPECT_FALSE(screen->m_objBlackback->activeSelf());

        Script(Z::ZGS_CHANGE_MYTEAMS, {testkit::Frame(Z::ZGS_CHANGE_MYTEAMS_SUCC_U, [&](proto::Writer& w) {
                   return csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_MYTEAMS_SUCC_U(w, 1, {0}, {c.after},
                                                                               ZgsQuestcounts{});
               })});
        eng::Ref<eng::GameObject> obj(screen->gameObject());
        ASSERT_TRUE(Press(screen, "Exit"));
        ASSERT_TRUE(Settle(Z::ZGS_CHANGE_MYTEAMS, ++saves));
        ASSERT_TRUE(StepUntil([&] { return !obj; }, 10));

        const auto sent = testkit::Asked<ZGS_CHANGE_MYTEAMS>(Sent(Z::ZGS_CHANGE_MYTEAMS).back().m_arrPayload);
        ASSERT_TRUE(sent);
        ASSERT_EQ(sent->m_iCount, 1);
        EXPECT_EQ(sent->m_arrDatas[0].m_iBattleship, c.after.m_iBattleship);
        EXPECT_EQ(sent->m_arrDatas[0].m_iOperators, c.after.m_iOperators);
        EXPECT_EQ(sent->m_arrDatas[0].m_iParts, c.after.m_iParts);
        EXPECT_EQ(um->m_Myteams[0].m_iSpaceshipid, c.after.m_iBattleship);
        EXPECT_EQ(um->m_Myteams[0].m_iOperatorids, c.after.m_iOperators);
        EXPECT_EQ(um->m_Myteams[0].m_iPartsids, c.after.m_iParts);
        // the lobby's panel shows the saved team
        EXPECT_EQ(lobbypanel->m_Battleshipicon->gameObject()->activeSelf(), c.after.m_iBattleship != 0);
        for (size_t j = 0; j < 4; ++j) {
            const csOperatoricon* op = lobbypanel->m_Operatoricons[j].get();
            EXPECT_EQ(op->gameObject()->activeSelf() ? op->m_Myoperatordata.m_iUniqindex : 0,
                      c.after.m_iOperators[j])
                << j;
        }
        EXPECT_TRUE(Popups().empty());
    }
}

// What the team screen opens for an operator in a bed.
class HealingNavigator : public csFleetNavigator {
public:
    void ShowHealingpopup(csOperatoricon* icon) override {
        shown.push_back(icon->m_Myoperatordata.m_iUniqindex);
    }
    std::vector<int32_t> shown;
};

// An operator in the healing room cannot join a team (its battles would all be refused): the equip
// lifts no slot and opens its healing popup instead, and the team stays as it was.
TEST_F(csBattleshipsettingPlaceTest, AnOperatorInABedIsNotPlacedAndItsHealingPopupTellsWhy) {
    HealingNavigator nav;
    csFleetNavigator::CURRENT = &nav;
    ZGS_MYHEALSLOT bed;
    bed.m_iOperatorindex = 12;
    um->m_hashMyhealoperators[12] = bed;
    Open(Team(5, {11, 0, 0, 0}));
    ASSERT_TRUE(Press(ListIcon(0, 12), ""));
    screen->OperatorTeamSelect(false, 12);
    EXPECT_EQ(nav.shown, std::vector<int32_t>{12});
    EXPECT_FALSE(screen->m_objBlackback->activeSelf());
    EXPECT_EQ(screen->m_objChosenicon.get(), nullptr);
    ASSERT_TRUE(Press(screen, "Teamsetting/Operator2/Emptyslot"));
    EXPECT_EQ(um->m_Myteams[0].m_iOperatorids, (std::array<int32_t, 4>{11, 0, 0, 0}));
    // out of its bed it is placed as any other
    um->m_hashMyhealoperators.clear();
    ASSERT_TRUE(Press(ListIcon(0, 12), ""));
    screen->OperatorTeamSelect(false, 12);
    ASSERT_TRUE(Press(screen, "Blackback/Operator2/Emptyslot"));
    EXPECT_EQ(um->m_Myteams[0].m_iOperatorids, (std::array<int32_t, 4>{11, 12, 0, 0}));
    csFleetNavigator::CURRENT = nullptr;
}

TEST_F(csBattleshipsettingPlaceTest, TheEmptyFaceOfAFilledOrUnliftedSlotPlacesNothing) {
    Open(Team(5, {11, 0, 0, 0}));
    ASSERT_TRUE(Press(ListIcon(0, 12), ""));
    screen->OperatorTeamSelect(false, 12);
    // the parts slots stay under the backdrop: an operator goes nowhere there
    EXPECT_FALSE(Press(screen, "Blackback/Parts1/Emptyslot"));
    ASSERT_TRUE(Press(screen, "Teamsetting/Parts1/Emptyslot"));
    EXPECT_EQ(um->m_Myteams[0].m_iOperatorids, (std::array<int32_t, 4>{11, 0, 0, 0}));
    EXPECT_TRUE(screen->m_objBlackback->activeSelf());
    // the weapon slot is filled: its empty face is hidden, and a touch that reaches it is the icon's,
    // which the chosen operator replaces
    EXPECT_FALSE(Press(screen, "Blackback/Operator1/Emptyslot"));
    eng::GameObject* face = screen->m_objBlackback->FindChild("Operator1/Emptyslot");
    ASSERT_NE(face, nullptr);
    screen->OnClickedBlankicon(face->GetComponent<csIcon>());
    EXPECT_EQ(um->m_Myteams[0].m_iOperatorids, (std::array<int32_t, 4>{12, 0, 0, 0}));
    EXPECT_FALSE(screen->m_objBlackback->activeSelf());
    // released, the slot shows its empty face again
    screen->m_objPickedicon = screen->m_Teamsetting->m_Operatoricons[0].get();
    screen->ReleaseOperator(12);
    StepUntil([] { return false; }, 1);
    EXPECT_TRUE(face->activeSelf());
    EXPECT_EQ(um->m_Myteams[0].m_iOperatorids, (std::array<int32_t, 4>{}));
}

}  // namespace

namespace {

// The panel's lines stay as they are: a unit placed into a lifted slot comes back where the slot
// was, and another team (whose striker team shows no operator slots past the first, and no
// battleship) shows its slots and the team tabs where the first team's were.
TEST_F(csBattleshipsettingPlaceTest, NeitherAPlacementNorAnotherTeamMovesThePanel) {
    Open(Team(5, {11, 0, 0, 0}));
    csTeamsetting* panel = screen->m_Teamsetting.get();
    ASSERT_NE(panel, nullptr);
    std::vector<eng::GameObject*> kept;
    for (const char* name : {"Battleship", "Operator1", "Operator2", "Operator3", "Parts1", "Parts2",
                             "Parts3", "Parts4", "Teamcombobox", "Team1", "Team2", "Team3"})
        kept.push_back(panel->gameObject()->FindChild(name));
    struct Box {
        float x, y, w;
    };
    const auto boxes = [&] {
        eng::Look::Flush();
        std::vector<Box> out;
        for (eng::GameObject* g : kept) {
            EXPECT_NE(g, nullptr);
            out.push_back(g != nullptr && eng::Look::Placed(*g) ? Box{g->look().x, g->look().y, g->look().w}
                                                                : Box{-1.f, -1.f, -1.f});
        }
        return out;
    };
    const std::vector<Box> first = boxes();
    const auto same = [&](const char* when, bool all) {
        SCOPED_TRACE(when);
        const std::vector<Box> now = boxes();
        for (size_t i = 0; i < kept.size(); ++i) {
            if (!all && (now[i].w < 0.f || first[i].w < 0.f)) continue;  // hidden in one of them
            EXPECT_EQ(now[i].x, first[i].x) << kept[i]->name();
            EXPECT_EQ(now[i].y, first[i].y) << kept[i]->name();
            EXPECT_EQ(now[i].w, first[i].w) << kept[i]->name();
        }
    };
    // Operator 12 equipped into the second slot.
    ASSERT_TRUE(Press(screen, "Tab1"));
    StepUntil([] { return false; }, 2);
    ASSERT_TRUE(Press(ListIcon(0, 12), ""));
    screen->OperatorTeamSelect(false, 12);
    ASSERT_TRUE(Press(screen, "Blackback/Operator2/Emptyslot"));
    StepUntil([] { return false; }, 2);
    same("after a placement", true);
    panel->OnClickedTeamselect(1);
    StepUntil([] { return false; }, 2);
    EXPECT_FALSE(kept[3]->activeSelf()) << "a striker team has one operator slot";
    same("on TEAM 2", false);
    panel->OnClickedTeamselect(0);
    StepUntil([] { return false; }, 2);
    same("on TEAM 1 again", true);
}

}  // namespace
