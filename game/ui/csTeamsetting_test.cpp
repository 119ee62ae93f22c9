/*
 * Runs the team panel and the power popup as real objects made from their templates, and reads the
 * results back from child objects, texts, the user's data, stored preferences and the messages the
 * sink records. The first fixture sets up one ship, four operators and three teams before it makes
 * the panel. The second builds on it with a weapon figure, owned operators and the popup. Many
 * expected numbers come straight from these fixtures, so a change there reaches many tests.
 */
#include "game/ui/csTeamsetting.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/state/csTeamloadout.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csPowerinfoitem.h"
#include "game/ui/csPreview.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csTeampowerinfo.h"
#include "testkit/IconTest.h"
#include "testkit/TempAppData.h"

namespace {

// The panel sends its messages to m_objParent, and the tests read them from the sink's log.
class csTeamsettingTest : public IconTest {
protected:
    void SetUp() override {
        IconTest::SetUp();
        // PrefKey() repeats this number as the key's prefix, so the two must change together.
        user->m_iUserindex = 77;
        ship = std::make_shared<jsSpaceship>();
        ship->UNIQINDEX = 2;
        jsSpaceshiprank a;
        a.RANKING = "A";
        // The four shapes cover the cases of a parts slot: 3 and 1 are usable, 0 is locked and -1
        // is hidden.
        a.PARTSSLOT1 = 3;
        a.PARTSSLOT2 = 0;
        a.PARTSSLOT3 = -1;
        a.PARTSSLOT4 = 1;
        ship->RANK = std::vector<jsSpaceshiprank>{a};
        db->m_hashSpaceships.emplace(2, ship);
        // Number and element are equal, so the operator in slot i has element i + 1. The element
        // mark test relies on this.
        for (int e = 1; e <= 4; ++e) {
            auto op = std::make_shared<jsOperatordata>();
            op->UNIQINDEX = e;
            op->ELEMENT = e;
            db->m_hashOperators.emplace(e, op);
        }
        for (int t = 0; t < 3; ++t) {
            csTeamloadout& team = user->m_Myteams[t];
            // The owned number tells the teams apart (10, 11, 12), while the ship's index 2 and
            // rank A lead all of them to the one row above.
            team.m_Spaceship = ZGS_MYSPACESHIP{10 + t, 2, u"A", 5, {}};
            team.m_Spaceshipdata = ship;
            for (int i = 0; i < 4; ++i) {
                // Gives 100 to 103 for TEAM 1, 200 to 203 for TEAM 2 and 300 to 303 for TEAM 3, so
                // a drawn icon reveals its team.
                team.m_iOperatorids[i] = 100 * (t + 1) + i;
                team.m_Operators[i].m_iUniqindex = team.m_iOperatorids[i];
                team.m_Operators[i].m_iOperatorindex = i + 1;
                team.m_Operatordatas[i] = db->m_hashOperators[i + 1];
            }
        }
        panel = Make<csTeamsetting>(iconpaths::kTeamsetting);
        ASSERT_NE(panel, nullptr);
        panel->m_objParent = parent;
        stepper.Step();  // first show: tab locks
        // Cleared last, so a test sees only the messages it causes itself.
        sink->log.clear();
    }
    std::string PrefKey() const { return "77.MYTEAMINDEX"; }

    testkit::TempAppData appdata;
    std::shared_ptr<jsSpaceship> ship;
    csTeamsetting* panel = nullptr;
};

TEST_F(csTeamsettingTest, PressingTheCurrentOrALockedTabDoesNothing) {
    panel->OnClickedTeamselect(0);
    // The tab counts as locked because its "lock" child is active.
    panel->m_btnTeams[2]->gameObject()->FindChild("lock")->SetActive(true);
    panel->OnClickedTeamselect(2);
    panel->OnClickedTeamselect(7);  // no such tab
    EXPECT_TRUE(sink->log.empty());
    EXPECT_EQ(user->m_iMyteamindex, 0);
    // Not even the unchanged index may be written, so the key must still be absent.
    EXPECT_FALSE(eng::PlayerPrefs::HasKey(PrefKey()));
}

TEST_F(csTeamsettingTest, SwitchingTeamsTellsTheParentStoresTheIndexAndRedrawsEveryPanel) {
    // A second panel that nobody clicks: it must be redrawn too, and then shows ship 11, the one
    // of team index 1.
    csTeamsetting* other = Make<csTeamsetting>(iconpaths::kTeamsetting);
    panel->m_btnTeams[1]->Click();
    // "Start" carries the index being left and "End" the new one.
    EXPECT_EQ(sink->log, (std::vector<std::string>{"Start 0", "End 1"}));
    EXPECT_EQ(user->m_iMyteamindex, 1);
    EXPECT_EQ(eng::PlayerPrefs::GetInt(PrefKey(), -1), 1);
    EXPECT_EQ(other->m_Battleshipicon->m_Myspaceshipdata.m_iUniqindex, 11);
    EXPECT_EQ(panel->m_Operatoricons[0]->m_Myoperatordata.m_iUniqindex, 200);
    EXPECT_FALSE(panel->m_Operatoricons[1]->gameObject()->parent()->activeSelf());  // team 2 uses slot 1 only
    EXPECT_TRUE(panel->m_btnTeams[1]->gameObject()->FindChild("selected")->activeSelf());
    EXPECT_FALSE(panel->m_btnTeams[0]->gameObject()->FindChild("selected")->activeSelf());
}

TEST_F(csTeamsettingTest, ActivationReturnsToTeamOne) {
    // Leaves TEAM 1 first; otherwise activation would have nothing to switch back from.
    panel->OnClickedTeamselect(1);
    sink->log.clear();
    panel->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(sink->log, (std::vector<std::string>{"Start 1", "End 0"}));
    EXPECT_EQ(user->m_iMyteamindex, 0);
    // TEAM 1 uses all four slots, so the holder that TEAM 2 had hidden must be shown again.
    EXPECT_TRUE(panel->m_Operatoricons[3]->gameObject()->parent()->activeSelf());
}

TEST_F(csTeamsettingTest, ElementAdvantageMarks) {
    // Marks are listed by slot. Element 5 marks all four operators, 4 marks the one of element 1,
    // 1 marks the one of element 2, and 0 marks none.
    struct Case {
        int element;
        std::array<bool, 4> marks;  // operators of elements 1..4
    };
    const Case cases[] = {
        {5, {true, true, true, true}},
        {4, {true, false, false, false}},  // element 1 (and 5) gain from 4
        {1, {false, true, false, false}},
        {0, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        panel->SetOperatorElementUp(c.element);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(panel->m_Operatoricons[i]->m_objElementup->activeSelf(), c.marks[i])
                << c.element << "/" << i;
    }
    // A kept element is applied again on every redraw.
    panel->SetOperatorElementUp(5);
    // The mark is switched off by hand, so only the redraw can bring it back.
    panel->m_Operatoricons[0]->m_objElementup->SetActive(false);
    panel->SetTeamsetting(nullptr);
    EXPECT_TRUE(panel->m_Operatoricons[0]->m_objElementup->activeSelf());
}

TEST_F(csTeamsettingTest, PartsMarksFollowTheShipsSlotShapes) {
    // Null makes the panel draw the user's own team rather than a loadout passed in.
    panel->SetTeamsetting(nullptr);
    auto locked = [&](int k) {
        // The "locked" look is a sibling of the mark image, so it is looked up from their common
        // parent.
        return panel->m_imgPartsmarks[k]->gameObject()->parent()->FindChild("locked")->activeSelf();
    };
    auto shown = [&](int k) { return panel->m_imgPartsmarks[k]->gameObject()->parent()->activeSelf(); };
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(locked(0));
    EXPECT_TRUE(locked(1));  // 0: locked
    EXPECT_FALSE(shown(2));  // -1: hidden entirely
    EXPECT_TRUE(shown(3));

    // Works on a copy, so the user's team keeps its ship. Only the owned record is emptied while
    // the row pointer stays set, which shows that the record decides whether there is a ship.
    csTeamloadout noShip = user->m_Myteams[0];
    noShip.m_Spaceship = {};
    panel->SetTeamsetting(&noShip);
    EXPECT_FALSE(panel->m_Battleshipicon->gameObject()->activeSelf());
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(locked(k)) << k;
        EXPECT_FALSE(panel->m_Partsicons[k]->gameObject()->activeSelf());
    }
}

TEST_F(csTeamsettingTest, APartsSlotWhoseIdAndRecordDifferIsEmpty) {
    csTeamloadout team = user->m_Myteams[0];
    // Slot 1 has id and record 5 and is drawn. Slot 2 has id 6 but record 9, so it counts as empty
    // and its icon must not keep record 9.
    team.m_iPartsids = {5, 6, 0, 0};
    team.m_Parts[0].m_iUniqindex = 5;
    team.m_Parts[1].m_iUniqindex = 9;
    panel->SetTeamsetting(&team);
    EXPECT_TRUE(panel->m_Partsicons[0]->gameObject()->activeSelf());
    EXPECT_FALSE(panel->m_Partsicons[1]->gameObject()->activeSelf());
    EXPECT_EQ(panel->m_Partsicons[1]->m_Mypartsdata.m_iUniqindex, 0);
}

TEST_F(csTeamsettingTest, IconClicksAndStrikerTypeReachTheOwner) {
    panel->m_Operatoricons[0]->OnClickedIcon();
    ASSERT_EQ(sink->log, std::vector<std::string>{"OnClickedTeamicon"});
    EXPECT_EQ(sink->lastObject, panel->m_Operatoricons[0]->gameObject());
    // Outside the fleet team screen only the chosen type's button is shown.
    EXPECT_FALSE(panel->m_btnStrikertype[2]->Click());
    // The hidden button refused the click, so the handler is called directly. The choice is stored
    // even though no message is sent.
    panel->OnClickedStrikertype(2);
    EXPECT_EQ(user->MYTEAM().m_iStrikerids[0], 2);
    EXPECT_EQ(sink->log.size(), 1u);  // not the fleet team screen's panel: no message
    // The same handler now also tells the owner. Child 0 of a type button is its chosen look,
    // which only the latest choice may show.
    panel->m_bIsBattleteamsettingview = true;
    panel->OnClickedStrikertype(1);
    EXPECT_EQ(sink->log.back(), "Type 1");
    EXPECT_TRUE(panel->m_btnStrikertype[1]->gameObject()->GetChild(0)->activeSelf());
    EXPECT_FALSE(panel->m_btnStrikertype[2]->gameObject()->GetChild(0)->activeSelf());
}

class csTeampowerinfoTest : public csTeamsettingTest {
protected:
    void SetUp() override {
        csTeamsettingTest::SetUp();
        // With this figure each listed operator contributes 1000, which keeps the expected sums
        // easy to follow.
        db->m_hashWeaponstats[0][0] = {1000.f};
        // Drops what the base fixture owns, so that exactly three operators remain.
        user->m_hashMyoperators.clear();
        for (int i = 1; i <= 3; ++i) {
            ZGS_MYOPERATOR rec;
            rec.m_iUniqindex = i;
            rec.m_iOperatorindex = i;
            user->m_hashMyoperators[i] = rec;
        }
        popup = Make<csTeampowerinfo>(iconpaths::kTeampowerinfo);
        ASSERT_NE(popup, nullptr);
    }
    // Counts only children with a csPowerinfoitem, since the parts, attack bonus and result blocks
    // share the same parent.
    int Rows() const {
        int n = 0;
        for (int i = 0; i < popup->m_tfPowerinfoparent->childCount(); ++i)
            n += popup->m_tfPowerinfoparent->GetChild(i)->GetComponent<csPowerinfoitem>() != nullptr;
        return n;
    }
    csTeampowerinfo* popup = nullptr;
};

TEST_F(csTeampowerinfoTest, TeamOneListsEveryOwnedOperatorAndNoPartsAddNothing) {
    csTeamloadout team = user->m_Myteams[0];
    // With false, all three owned operators are listed, giving 3 x 1000 = 3000. The tests that
    // pass true and count rows get a single one.
    popup->InitTeampowerinfo(nullptr, false, team);
    EXPECT_EQ(Rows(), 3);
    EXPECT_FALSE(popup->m_objPartsinfo->activeSelf());
    EXPECT_FALSE(popup->m_objAtkbonusinfo->activeSelf());
    EXPECT_EQ(popup->m_strResult->text(), "3000");
    // The blocks come after the rows: parts, attack bonus, result.
    const int n = popup->m_tfPowerinfoparent->childCount();
    EXPECT_EQ(popup->m_tfPowerinfoparent->GetChild(n - 1)->gameObject(), popup->m_objResult.get());
    EXPECT_EQ(popup->m_tfPowerinfoparent->GetChild(n - 3)->gameObject(), popup->m_objPartsinfo.get());
}

TEST_F(csTeampowerinfoTest, PartsBonusGrowsFromTheOperatorSumBeforeTheAttackBonus) {
    db->m_hashWeaponstats[0][0] = {12345.9f};
    csTeamloadout team = user->m_Myteams[0];
    team.m_Operators[0].m_iOperatorindex = 1;
    team.m_Parts[0].m_iUniqindex = 3;
    // The percentage is taken from 12345.9 and gives 1234.59. Had the attack bonus of 100 been
    // added first, the parts bonus would read 1249 instead of 1239.
    team.m_Parts[0].m_arrOptionkinds[0] = 14;  // +10 % of the sum
    team.m_Parts[0].m_arrOptionvalues[0] = 10.f;
    team.m_Parts[0].m_arrOptionkinds[1] = 17;  // +5 flat
    team.m_Parts[0].m_arrOptionvalues[1] = 5.f;
    user->m_iAddpower = 100;
    popup->InitTeampowerinfo(nullptr, true, team);
    EXPECT_EQ(Rows(), 1);
    EXPECT_TRUE(popup->m_objPartsinfo->activeSelf());
    EXPECT_EQ(popup->m_strPartsbonus->text(), "1239");  // 5 + 12345.9 * 0.1
    EXPECT_EQ(popup->m_strAtkbonus->text(), "100");
    // The full 1239.59 goes into the total, not the truncated text: the sum is 13685.49.
    EXPECT_EQ(popup->m_strResult->text(), "13685");  // 12345.9 + 1239.59 + 100, truncated
}

TEST_F(csTeampowerinfoTest, WholeNumbersAreTruncatedAndAPausedPreviewIsRestartedOnClose) {
    db->m_hashWeaponstats[0][0] = {12345.9f};
    csTeamloadout team = user->m_Myteams[0];
    team.m_Operators[0].m_iOperatorindex = 1;
    auto* preview = eng::GameObject::Create("Preview")->AddComponent<csPreview>();
    // The preview must be running before the popup opens, because the popup restarts only a
    // preview that it paused itself.
    preview->RestartPreview();
    popup->InitTeampowerinfo(nullptr, true, team);
    // Rounding would give 12346.
    EXPECT_EQ(popup->m_strResult->text(), "12345");
    EXPECT_TRUE(popup->m_bPausedPreview);
    EXPECT_FALSE(preview->IsRunning());
    popup->OnClickedExit();
    EXPECT_TRUE(preview->IsRunning());
    // The preview runs again as soon as the exit is pressed, but the popup object is looked for
    // only after a step.
    stepper.Step();
    EXPECT_FALSE(eng::GameObject::Find("Teampowerinfo(Clone)"));
}

TEST_F(csTeampowerinfoTest, APreviewPausedByTheScreenIsNotRestarted) {
    // The preview is never started here, so the popup finds nothing to pause and must leave it
    // stopped on exit.
    auto* preview = eng::GameObject::Create("Preview")->AddComponent<csPreview>();
    popup->InitTeampowerinfo(nullptr, true, user->m_Myteams[0]);
    EXPECT_FALSE(popup->m_bPausedPreview);
    popup->OnClickedExit();
    EXPECT_FALSE(preview->IsRunning());
}

}  // namespace
