// The parts detail screen: what it draws, the lock request and its replies, the equip button,
// the exit paths and the back key.
#include "game/screens/parts/csPartsView.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/protocol/zgsParts.h"
#include "game/screens/parts/PartsTest.h"
#include "game/screens/parts/csRerollparts.h"
#include "game/ui/csPreview.h"

namespace {

using partstest::Part;
using partstest::WithStats;

// Fixture for the detail screen. The recorder in hub.fleet notes the calls the screen makes to the
// fleet screen, so the tests compare names and order in fleet->calls rather than drawn teams. It
// stays inactive, yet its methods can still be called.
class PartsView : public partstest::PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        opener = eng::GameObject::CreateUI("Opener", canvas);
        fleet = eng::GameObject::CreateUI("Fleet", canvas)->AddComponent<partstest::FleetRecorder>();
        fleet->gameObject()->SetActive(false);  // a recorder: it must not take the back key
        hub.fleet = fleet;
    }
    // Opens the screen through the hub, as the game does. The fleet is handed over only with
    // fromTeam; without it the screen gets null and can reach the recorder only through hub.fleet.
    // A null view is reported here, but the test goes on, so the first use of the result would
    // fail.
    csPartsView* Show(const ZGS_MYPART& part, bool fromTeam = false, int32_t ship = 0,
                      const std::string& rank = "") {
        auto* view = static_cast<csPartsView*>(
            hub.ShowPartsView(opener, part, fromTeam, fromTeam ? fleet : nullptr, ship, rank));
        EXPECT_NE(view, nullptr);
        return view;
    }
    bool LockOn(const csPartsView* view) const { return view->m_tglLock->isOn(); }
    std::string EquipLabel(const csPartsView* view) const { return Label(view, "Content/Equip/enable/text"); }

    eng::GameObject* opener = nullptr;
    partstest::FleetRecorder* fleet = nullptr;
};

TEST_F(PartsView, DrawsThePartItsTierDescriptionAndOpenStats) {
    Sprite("Images/UI/Parts/Icon/icon-4002");
    Sprite("Images/UI/Parts/rank-3");
    // In each stat the first number picks the name and format (2 is Attack in percent, 4 is Armor
    // as a whole number) and the last is the value. The second goes with the colour: 3 is drawn in
    // #cb00e9, 2 in #0081cb.
    const ZGS_MYPART part = WithStats(Part(7, 3, 4002), {{2, 3, 12.5f}, {4, 2, 35.f}, {99, 1, 1.f}});
    csPartsView* view = Show(part);
    EXPECT_EQ(view->m_imgParts->sprite()->name, "Images/UI/Parts/Icon/icon-4002");
    EXPECT_EQ(view->m_imgTier->sprite()->name, "Images/UI/Parts/rank-3");
    EXPECT_EQ(Label(view, "Content/Info"), "About 4002");
    EXPECT_EQ(Label(view, "Content/Statuspan/Stat0/Text"), "<color=#cb00e9>Attack +12.50%</color>");
    EXPECT_EQ(Label(view, "Content/Statuspan/Stat1/Text"), "<color=#0081cb>Armor +35</color>");
    EXPECT_FALSE(Shown(view, "Content/Statuspan/Stat2"));  // a kind the tables do not know
    EXPECT_FALSE(Shown(view, "Content/Statuspan/Stat3"));  // closed
    EXPECT_TRUE(Shown(view, "Content/Levelsup/enable"));
    // The screen was not opened from the team screen, so there is no slot to equip the part into
    // and the button stays hidden.
    EXPECT_FALSE(Shown(view, "Content/Equip"));
    EXPECT_FALSE(opener->activeSelf());
}

TEST_F(PartsView, TheTopTierHasNoLevelupLookAndNoTierupPanel) {
    csPartsView* view = Show(Part(7, 9));
    EXPECT_FALSE(Shown(view, "Content/Levelsup/enable"));
    // The button still takes the press at tier 9; only its enabled look is gone.
    // OnClickLevelupparts finds no next tier and returns before it switches any panel.
    ASSERT_TRUE(Press(view, "Content/Levelsup"));
    EXPECT_FALSE(Shown(view, "Content/Partslistpan"));
}

TEST_F(PartsView, ALowScreenScalesItsContent) {
    // The canvas gets its size before the screen opens, and one frame runs before the scale is
    // read.
    canvas->rectTransform()->SetSizeDelta({1000.f, 1778.f});
    csPartsView* view = Show(Part(7));
    stepper.Step();
    EXPECT_FLOAT_EQ(view->gameObject()->GetChild(0)->transform()->localScale().x, 0.5f);
    EXPECT_EQ(csPartsView::INSTANCE.get(), view->gameObject());
}

TEST_F(PartsView, ALockedPartShowsItsLockWithoutARequestAndATapUnlocks) {
    // Part 7 stands between two others so that its move to the end of the list can be seen. The
    // held record has tier 2 and the copy given to Show has tier 1, which tells later which of the
    // two was kept.
    um->m_arrMyparts = {Part(5), Part(7, 2, 4001, 1), Part(9)};
    um->m_Myteams[0].m_iPartsids[1] = 7;
    csPartsView* view = Show(Part(7, 1, 4001, 1));  // shown from an older copy of the record
    EXPECT_TRUE(LockOn(view));
    // Drawing the stored lock also switches the toggle. That must not count as a tap, and the
    // ignore flag must be down again afterwards or the player's first real tap would be lost.
    EXPECT_FALSE(view->m_bIgnoreLockevent);
    // Two frames give a wrongly started request the time to be sent before the list is found
    // empty.
    stepper.Step(2);
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_LOCK_PARTS).empty());

    Script(ZGSProtocol::ZGS_LOCK_PARTS,
           {testkit::Reply(ZGSProtocol::ZGS_LOCK_PARTS_SUCC_U, ZGS_LOCK_PARTS_SUCC_U{7, 0})});
    ASSERT_TRUE(view->m_tglLock->Click());
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_LOCK_PARTS));
    const auto asked = testkit::Asked<ZGS_LOCK_PARTS>(Sent(ZGSProtocol::ZGS_LOCK_PARTS)[0].m_arrPayload);
    ASSERT_TRUE(asked);
    const ZGS_LOCK_PARTS& sent = *asked;
    EXPECT_EQ(sent.m_iMypartsindex, 7);
    // The request carries the state wanted, not the present one: the toggle was on, so a tap asks
    // for 0.
    EXPECT_EQ(sent.m_iIslock, 0);
    // The held record was found by its number, replaced and moved last.
    ASSERT_EQ(um->m_arrMyparts.size(), 3u);
    EXPECT_EQ(um->m_arrMyparts.back().m_iUniqindex, 7);
    EXPECT_EQ(um->m_arrMyparts.back().m_iLock, 0);
    // Tier 2 comes from the held record. Had the screen stored its own older copy with the new
    // lock, this would be 1.
    EXPECT_EQ(um->m_arrMyparts.back().m_arrTier[0], 2);
    EXPECT_EQ(um->m_Myteams[0].m_Parts[1].m_iLock, 0);
    EXPECT_EQ(view->m_Partsdata.m_iLock, 0);
    EXPECT_FALSE(LockOn(view));
    // The screen was opened without a fleet, so these calls came by way of the hub. The teams are
    // refreshed before the lock change is passed on.
    EXPECT_EQ(fleet->calls, (std::vector<std::string>{"SetAllTeamsettings", "ChangeLockParts"}));
}

TEST_F(PartsView, ALockNotGrantedPutsTheToggleBack) {
    // Only a refusal brings a popup of the screen's own. A reply with another opcode and no reply
    // at all put the toggle back without words.
    struct Case {
        const char* name;
        std::vector<PacketEntry> replies;
        std::vector<std::string> popups;
    } cases[] = {
        {"refused",
         {testkit::Reply(ZGSProtocol::ZGS_LOCK_PARTS_FAIL_U, ZGS_LOCK_PARTS_FAIL_U{3})},
         {csPartsView::kLockFailText}},
        {"foreign", {testkit::Reply(ZGSProtocol::ZGS_DROP_PARTS_FAIL_U, ZGS_DROP_PARTS_FAIL_U{})}, {}},
        {"none", {}, {}},
    };
    um->m_arrMyparts = {Part(7)};
    csPartsView* view = Show(Part(7));
    size_t sent = 0;
    // All cases run on one view, so each round also shows that the one before left the toggle
    // usable.
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPopups();
        Script(ZGSProtocol::ZGS_LOCK_PARTS, std::move(c.replies));
        ASSERT_TRUE(view->m_tglLock->Click());
        EXPECT_TRUE(LockOn(view));  // the player's tap, until the answer
        // The requests sent add up over the rounds, so the first round waits for one, the second
        // for two and the third for three.
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_LOCK_PARTS, ++sent));
        EXPECT_EQ(Popups(), c.popups);
        EXPECT_FALSE(LockOn(view));
        EXPECT_FALSE(view->m_bIgnoreLockevent);  // the put-back's own event was dropped
        EXPECT_EQ(um->m_arrMyparts[0].m_iLock, 0);
    }
    // Three taps make three requests. If putting the toggle back counted as a tap, there would be
    // more.
    EXPECT_EQ(Sent(ZGSProtocol::ZGS_LOCK_PARTS).size(), 3u);  // no request from the put-backs
}

TEST_F(PartsView, EquipLabelsByTeamAndSlotShape) {
    // Team numbers count from 0, so team 1 is the one called "in team 2". A part that some team
    // holds offers Unequip with that team's name; a part in no team offers Equip for the selected
    // team.
    struct Case {
        const char* name;
        int32_t partsindex;
        int32_t team;  // fleet team holding the part, -1 none
        int selected;  // the stored selected team, -1 none stored
        int32_t ship;
        const char* rank;
        const char* label;  // nullptr: the button is not shown
    } cases[] = {
        {"in team 2", 4001, 1, -1, 1001, "B", "STRIKER A <color=red>Unequip</color> parts"},
        {"no team", 4002, -1, -1, 1001, "B", "TEAM 1 <color=yellow>Equip</color> parts"},
        {"team 3 selected", 4003, -1, 2, 1001, "A", "STRIKER B <color=yellow>Equip</color> parts"},
        {"stored index out of range", 4001, -1, 7, 1001, "B", "TEAM 1 <color=yellow>Equip</color> parts"},
        {"shape fits no slot", 4004, -1, -1, 1001, "B", nullptr},
        {"no such rank", 4001, -1, -1, 1001, "S", nullptr},
        {"no such ship", 4001, -1, -1, 5, "B", nullptr},
        {"shapeless part", 4009, -1, -1, 1001, "B", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Teams and stored settings outlive a case. Without this reset the part put into a team by
        // the first case would still be there, and the later ones would read Unequip.
        for (auto& t : um->m_Myteams) t.m_iPartsids = {};
        if (c.team >= 0) um->m_Myteams[static_cast<size_t>(c.team)].m_iPartsids[3] = 7;
        eng::PlayerPrefs::DeleteAll();
        // With -1 the key stays absent and the first team is offered. A stored 7 lies beyond the
        // teams and gives the same label.
        if (c.selected >= 0) eng::PlayerPrefs::SetInt("4321.MYTEAMINDEX", c.selected);
        csPartsView* view = Show(Part(7, 1, c.partsindex), true, c.ship, c.rank);
        EXPECT_EQ(Shown(view, "Content/Equip"), c.label != nullptr);
        if (c.label) {
            EXPECT_EQ(EquipLabel(view), c.label);
        }
        EXPECT_EQ(view->m_bEquipped, c.team >= 0);
        // Removed at once, since no frame runs inside the loop and the next case opens a screen of
        // its own.
        eng::DestroyImmediate(view->gameObject());
    }
}

TEST_F(PartsView, EquipHandsThePartToTheTeamScreenAndCloses) {
    // The part sits in a team already, so the press must report it as equipped. The team screen
    // then knows that it is asked to take the part out.
    um->m_Myteams[2].m_iPartsids[0] = 7;
    csPartsView* view = Show(Part(7), true, 1001, "B");
    // The view is destroyed during the step below. A Ref then tests false, where the plain pointer
    // would dangle.
    const eng::Ref<csPartsView> ref(view);
    ASSERT_TRUE(Press(view, "Content/Equip"));
    EXPECT_EQ(fleet->calls, std::vector<std::string>{"PartsTeamSelect"});
    EXPECT_TRUE(fleet->lastEquipped);
    EXPECT_EQ(fleet->lastUniq, 7);
    // The opener is back within the press itself; the closed screen goes only with the next frame.
    EXPECT_TRUE(opener->activeSelf());
    stepper.Step();
    EXPECT_FALSE(ref);
}

TEST_F(PartsView, ExitFromTheTeamScreenCancelsItsPickFirst) {
    // The lists are compared with their order: the pending pick is cancelled before the totals are
    // reloaded. A screen opened from elsewhere must leave the fleet alone.
    struct Case {
        bool fromTeam;
        std::vector<std::string> calls;
    } cases[] = {{true, {"CancelOperatorTeamselect", "ReloadTotalinfo"}}, {false, {}}};
    for (const Case& c : cases) {
        // The recorder keeps its calls from round to round, so the second case would otherwise see
        // those of the first.
        fleet->calls.clear();
        csPartsView* view = Show(Part(7), c.fromTeam, 1001, "B");
        ASSERT_TRUE(Press(view, "Content/Exit"));
        EXPECT_EQ(fleet->calls, c.calls);
        EXPECT_FALSE(view->gameObject()->activeSelf());
        stepper.Step();
    }
}

TEST_F(PartsView, OpeningPausesTheFleetPreview) {
    auto* preview = eng::GameObject::Create("Preview")->AddComponent<csPreview>();
    // The preview is set running first; otherwise finding it stopped at the end would prove
    // nothing.
    preview->RestartPreview();
    Show(Part(7));
    EXPECT_FALSE(preview->IsRunning());
}

TEST_F(PartsView, TheBackKeyLeavesTheTierupPanelBeforeTheScreen) {
    UseQuarterSteps();
    um->m_arrMyparts = {Part(7, 2)};
    csPartsView* view = Show(Part(7, 2));
    const eng::Ref<csPartsView> ref(view);
    // Five quarter steps are 1.25 s, more than the 0.9 s for which a further back key is ignored.
    stepper.Step(5);
    ASSERT_TRUE(Press(view, "Content/Levelsup"));
    ASSERT_TRUE(Shown(view, "Content/Partslistpan"));
    // The key stays down from here to the end. A held key therefore acts again once the pause is
    // over, without being released.
    HoldBack(true);
    stepper.Step();
    EXPECT_FALSE(Shown(view, "Content/Partslistpan"));
    EXPECT_TRUE(Shown(view, "Content/Statuspan"));
    EXPECT_TRUE(ref);
    stepper.Step(2);  // within 0.9 s of the last take: ignored
    EXPECT_TRUE(ref && ref->gameObject()->activeSelf());
    // The two steps before make 0.5 s since the panel took the key. The second of these four
    // reaches 1.0 s, past the 0.9 s, so the screen takes the key; the others let its object go.
    stepper.Step(4);
    EXPECT_FALSE(ref);
    HoldBack(false);
}

TEST_F(PartsView, TheBackKeyWaitsWhileTheRerollIsShown) {
    UseQuarterSteps();
    csPartsView* view = Show(Part(7));
    stepper.Step(5);
    ASSERT_TRUE(Press(view, "Content/Reroll"));
    ASSERT_TRUE(view->m_Rerollparts->gameObject()->activeSelf());
    view->m_Rerollparts->m_bRerolling = true;  // the reroll takes no back key while busy either
    HoldBack(true);
    // The key is held while the reroll covers the screen and refuses it too. The detail screen
    // must not take it in its place, so it is still active at the end.
    stepper.Step(2);
    HoldBack(false);
    EXPECT_TRUE(view->gameObject()->activeSelf());
}

}  // namespace
