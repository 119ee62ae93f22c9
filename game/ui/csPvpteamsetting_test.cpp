/*
 * Draws arena team panels from a small player state and reads the result back from the active
 * flags of their objects and the ship record held by the battleship icon. SetUp fills the data
 * tables and owned records first and passes the solo team through ChangeMyteam last, when the ship
 * and operators it names exist. Each test builds panels without a parent and calls SetTeamsetting,
 * where null draws the panel's own team. The registries and the EDITING flag are static, so panels
 * share them.
 */
#include "game/ui/csPvpteamsetting.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/state/csTeamloadout.h"
#include "game/ui/cs3on3teamsetting.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csSpaceshipicon.h"
#include "testkit/IconTest.h"

namespace {

// Owned ships 10 (kind 2, rank A: parts slots 1 and 4 open) and 20; operators 1..4 of kinds
// 1..4; the solo team flies ship 10 with all four operators.
class csPvpteamsettingTest : public IconTest {
protected:
    void SetUp() override {
        IconTest::SetUp();
        auto services = std::make_shared<jsServiceArray>(*db->m_Services);
        // Each value opens one more slot: 10 opens index 1, 20 index 2 and 30 index 3, while index
        // 0 has no threshold. Distinct values let the lock test see the slots open one at a time.
        services->PASSIVESLOT1OPEN = 10;
        services->PASSIVESLOT2OPEN = 20;
        services->ACTICESLOTOPEN = 30;
        db->m_Services = services;
        auto ship = std::make_shared<jsSpaceship>();
        ship->UNIQINDEX = 2;
        jsSpaceshiprank a;
        a.RANKING = "A";
        a.PARTSSLOT1 = 3;
        a.PARTSSLOT4 = 1;
        ship->RANK = std::vector<jsSpaceshiprank>{a};
        db->m_hashSpaceships.emplace(2, ship);
        for (int32_t id : {10, 20}) {
            ZGS_MYSPACESHIP s;
            s.m_iUniqindex = id;
            s.m_iSpaceshipindex = 2;
            SetRank(s.m_strRank, u"A");
            s.m_iLevel = 1;
            user->m_hashMyspaceships[id] = s;
        }
        for (int32_t e = 1; e <= 4; ++e) {
            auto op = std::make_shared<jsOperatordata>();
            op->UNIQINDEX = e;
            db->m_hashOperators.emplace(e, op);
            ZGS_MYOPERATOR o;
            o.m_iUniqindex = 100 + e;
            o.m_iOperatorindex = e;
            user->m_hashMyoperators[o.m_iUniqindex] = o;
        }
        ZGS_MYTEAM solo;
        solo.m_iBattleship = 10;
        solo.m_iOperators = {101, 102, 103, 104};
        user->m_Pvpsoloteam = user->ChangeMyteam(solo);
    }
    void TearDown() override {
        // The flag is static, so a test that stops at a failed assertion while it is true would
        // hand it on to the next.
        cs3on3teamsetting::EDITING = false;
        IconTest::TearDown();
    }
    template <class T>
    T* Panel() {
        eng::GameObject* obj = T::Build(nullptr);
        return obj != nullptr ? obj->GetComponent<T>() : nullptr;
    }
    // The lock is a sibling of the operator icon under the slot object, so it is found through the
    // icon's parent and can be shown while the icon stays active.
    static bool Locked(csTeamsetting* panel, size_t slot) {
        return panel->m_Operatoricons[slot]->gameObject()->parent()->FindChild("locked")->activeSelf();
    }
    static bool MarkShown(csTeamsetting* panel, size_t slot) {
        return panel->m_imgSkillmarks[slot]->gameObject()->parent()->activeSelf();
    }
};

TEST_F(csPvpteamsettingTest, OperatorSlotsOpenOneByOneWithTheLastMission) {
    struct Case {
        int32_t last;
        std::array<bool, 4> locked;
    } cases[] = {
        {5, {false, true, true, true}},
        {10, {false, false, true, true}},
        {20, {false, false, false, true}},
        {30, {false, false, false, false}},
    };
    csPvpteamsetting* panel = Panel<csPvpteamsetting>();
    ASSERT_NE(panel, nullptr);
    // One panel goes through all the cases, so locks must also come off again: at 10 the slot of
    // index 1, drawn locked at 5, has to open. The values 10, 20 and 30 sit exactly on the
    // thresholds, which shows that reaching a value is enough.
    for (const Case& c : cases) {
        user->m_iMylastmission[0] = c.last;
        panel->SetTeamsetting(nullptr);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(Locked(panel, i), c.locked[i]) << c.last << " slot " << i;
            EXPECT_EQ(MarkShown(panel, i), !c.locked[i]) << c.last << " slot " << i;
            // A lock does not hide an operator already drawn there.
            EXPECT_TRUE(panel->m_Operatoricons[i]->gameObject()->activeSelf());
        }
    }
}

TEST_F(csPvpteamsettingTest, ATeamWithoutShipShowsLockedPartsAndStaleParts) {
    csPvpteamsetting* panel = Panel<csPvpteamsetting>();
    csTeamloadout team;
    team.m_iPartsids[0] = 55;  // names a part the loadout no longer resolves
    panel->SetTeamsetting(&team);
    EXPECT_FALSE(panel->m_Battleshipicon->gameObject()->activeSelf());
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(panel->m_Partsicons[i]->gameObject()->activeSelf());
        EXPECT_TRUE(panel->m_imgPartsmarks[i]->gameObject()->parent()->FindChild("locked")->activeSelf());
    }
    panel->SetTeamsetting(nullptr);  // the solo team: ship 10
    EXPECT_EQ(panel->m_Battleshipicon->m_Myspaceshipdata.m_iUniqindex, 10);
}

TEST_F(csPvpteamsettingTest, EachRegistryRedrawsOnlyItsOwnLivePanels) {
    csPvpteamsetting* a = Panel<csPvpteamsetting>();
    csPvpteamsetting* b = Panel<csPvpteamsetting>();
    csPvpteamsetting* gone = Panel<csPvpteamsetting>();
    // The registry keeps its weak entry for the destroyed panel, and the redraw further down has
    // to pass over it.
    eng::DestroyImmediate(gone->gameObject());
    csTeamloadout empty;
    a->SetTeamsetting(&empty);
    b->SetTeamsetting(&empty);
    // A fleet redraw leaves the PvP panels as they are.
    csTeamsetting* fleet = csTeamsetting::Build(nullptr)->GetComponent<csTeamsetting>();
    fleet->SetAllTeamsettings(nullptr);
    EXPECT_FALSE(a->m_Battleshipicon->gameObject()->activeSelf());
    a->SetAllTeamsettings(a);  // every live PvP panel but a, from the solo team
    EXPECT_FALSE(a->m_Battleshipicon->gameObject()->activeSelf());
    EXPECT_EQ(b->m_Battleshipicon->m_Myspaceshipdata.m_iUniqindex, 10);
    // The cast gives null for a plain fleet panel or a dead entry, which differs from a, so this
    // fails just when a itself is in the fleet registry.
    for (const auto& p : csTeamsetting::TEAMSETTINGS) EXPECT_NE(dynamic_cast<csPvpteamsetting*>(p.get()), a);
}

TEST_F(csPvpteamsettingTest, ThreeOnThreeDrawsWorkingCopiesOnlyWhileItsScreenEdits) {
    // The ship drawn names its source: 20 is the saved team 2, 10 a working copy, and no ship the
    // saved team 1 or 3. Selections count from 1, the arrays from 0.
    for (size_t k = 0; k < 3; ++k) {
        ZGS_MYTEAM saved;
        saved.m_iBattleship = k == 1 ? 20 : 0;
        user->m_Pvp3on3team[k] = user->ChangeMyteam(saved);
        // The fleet team screen's working copies.
        user->m_Myteamtemp[k].m_iBattleship = 10;
    }
    cs3on3teamsetting* panel = Panel<cs3on3teamsetting>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->SELETEDTEAM(), 1);
    panel->SetSELETEDTEAM(2);
    panel->SetSELETEDTEAM(4);  // not a team: ignored
    panel->SetSELETEDTEAM(0);
    EXPECT_EQ(panel->SELETEDTEAM(), 2);
    panel->SetTeamsetting(nullptr);
    EXPECT_EQ(panel->m_Battleshipicon->m_Myspaceshipdata.m_iUniqindex, 20);
    // The selection stays 2, so the change from ship 20 to ship 10 comes from the flag alone.
    cs3on3teamsetting::EDITING = true;
    panel->SetTeamsetting(nullptr);
    EXPECT_EQ(panel->m_Battleshipicon->m_Myspaceshipdata.m_iUniqindex, 10);
    cs3on3teamsetting::EDITING = false;
    panel->SetSELETEDTEAM(1);
    panel->SetTeamsetting(nullptr);
    EXPECT_FALSE(panel->m_Battleshipicon->gameObject()->activeSelf());
}

}  // namespace
