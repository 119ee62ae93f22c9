// The stat reroll: which slots are rerolled, the cost, the REROLL_PARTS replies and the reveal
// on the stepped clock, and the busy state on every way out.
#include "game/screens/parts/csRerollparts.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/protocol/zgsParts.h"
#include "game/screens/parts/PartsTest.h"
#include "game/screens/parts/csPartsView.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csMessagePopup.h"

namespace {

using partstest::Part;
using partstest::WithStats;

// The two colours repeat the values in the screen's own source, where they are out of the tests'
// reach, so a change there has to be made here too.
constexpr eng::Color kRed{1.f, 0.f, 0.f, 1.f};
constexpr eng::Color kAmber{1.f, 202.f / 255.f, 0.f, 1.f};

// Each test opens the reroll screen through the detail screen, as a player would, and works it by
// pressing named children. The fixture replaces the fleet screen with a recorder and gives the
// user 250 of item 8, the amount the cost colours are measured against.
class Rerollparts : public partstest::PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        fleet = eng::GameObject::CreateUI("Fleet", canvas)->AddComponent<partstest::FleetRecorder>();
        fleet->gameObject()->SetActive(false);
        hub.fleet = fleet;
        um->m_hashMyitems[8] = ZGS_MYITEM{8, 250};
    }
    // Opens the detail of the part and its reroll screen.
    csRerollparts* Open(const ZGS_MYPART& part) {
        // The second part makes the list order visible: after a success the rerolled part is found
        // at the back, after a failure part 7 is still at the front. With a single part both
        // checks would look at the same entry.
        um->m_arrMyparts = {part, Part(99)};
        view = static_cast<csPartsView*>(
            hub.ShowPartsView(eng::GameObject::CreateUI("Opener", canvas), part, false, nullptr, 0, ""));
        EXPECT_TRUE(Press(view, "Content/Reroll"));
        return view->m_Rerollparts.get();
    }
    static ZGS_MYPART ThreeStats() {
        // Each triple is kind, grade and value: {2, 3, 12.5} is drawn as "Attack +12.5%" in the
        // colour of grade 3. Slots 3 and 4 stay closed.
        return WithStats(Part(7, 2), {{2, 3, 12.5f}, {4, 1, 35.f}, {10, 2, 3.f}});
    }
    void Tap(int slot) { ASSERT_TRUE(Press(reroll(), "Stat" + std::to_string(slot) + "/Toggle")); }
    bool Included(int slot) { return reroll()->IsIncluded(slot); }
    std::string Need() { return Label(reroll(), "Need"); }
    eng::Color NeedColor() { return reroll()->m_strNeedBoostmoney->color(); }
    bool Gauge(int slot) {
        // Looks under the stat text, child 1 of the slot, which is where the reveal puts its
        // gauge.
        return view->m_Rerollparts->m_objRerollStatus[slot]->GetChild(1)->childCount() > 0;
    }
    csRerollparts* reroll() { return view->m_Rerollparts.get(); }

    partstest::FleetRecorder* fleet = nullptr;
    csPartsView* view = nullptr;
};

TEST_F(Rerollparts, AtLeastOneOpenSlotStaysIncluded) {
    Open(WithStats(Part(7), {{4, 1, 1.f}}));
    // The only open slot has no other included slot beside it, so the tap changes nothing.
    Tap(0);
    EXPECT_TRUE(Included(0));
    Tap(1);  // closed: its mark stays on and the tap is ignored
    EXPECT_TRUE(Shown(reroll(), "Stat1/Toggle/LockOn"));
    EXPECT_EQ(Label(reroll(), "Stat1/Text"), "");

    eng::DestroyImmediate(view->gameObject());
    Open(ThreeStats());
    Tap(0);
    Tap(1);
    Tap(2);  // the last one included
    EXPECT_FALSE(Included(0));
    EXPECT_FALSE(Included(1));
    EXPECT_TRUE(Included(2));
    // An excluded slot can be taken back because slot 2 is still included.
    Tap(0);
    EXPECT_TRUE(Included(0));
}

TEST_F(Rerollparts, TheCostAndItsColourFollowTheEntryOfTheExcludedCount) {
    Open(ThreeStats());
    // The steps build on each other: the taps add up, so the last row has slots 0 and 1 excluded.
    // The costs do not rise in order, which shows that the entry is looked up and not calculated
    // from the count.
    EXPECT_EQ(Label(reroll(), "Mine"), "250");
    struct Step {
        int tap;  // -1: as opened
        const char* need;
        eng::Color color;
    } steps[] = {
        {-1, "x100", kAmber},  // entry 0, which the owned 250 covers
        {0, "x1,200", kRed},   // entry 1
        {1, "x300", kRed},     // entry 2
    };
    for (const Step& s : steps) {
        if (s.tap >= 0) Tap(s.tap);
        EXPECT_EQ(Need(), s.need);
        EXPECT_EQ(NeedColor(), s.color) << s.need;
    }
}

TEST_F(Rerollparts, AFreeEntryWritesTheLetterAloneAndAMissingEntryIsRefused) {
    um->m_hashMyitems.erase(8);
    // Four open stats with three excluded give entry 4 - 1 = 3, the last one the first check
    // needs.
    Open(WithStats(Part(7), {{4, 1, 1.f}, {4, 1, 1.f}, {4, 1, 1.f}, {4, 1, 1.f}}));
    Tap(0);
    Tap(1);
    Tap(2);
    EXPECT_EQ(Need(), "x");  // entry 3 is 0
    EXPECT_EQ(Label(reroll(), "Mine"), "0");
    // With two entries left, entry 3 lies past the end, so the label is emptied and keeps no old
    // cost.
    Store().m_Partsdatas->REROLL->NEEDREROLLMONEY = std::vector<int32_t>{100, 200};
    reroll()->RefreshRerollcost();
    EXPECT_EQ(Need(), "");
}

TEST_F(Rerollparts, PercentStatsAreWrittenWithoutFixedDecimals) {
    Open(ThreeStats());
    // The value keeps its single decimal, 12.5 and not 12.50, and 35 is written without any.
    EXPECT_EQ(Label(reroll(), "Stat0/Text"), "<color=#cb00e9>Attack +12.5%</color>");
    EXPECT_EQ(Label(reroll(), "Stat1/Text"), "<color=#00cb05>Armor +35</color>");
}

TEST_F(Rerollparts, TheBoostMoneyCellOpensItsItem) {
    Open(ThreeStats());
    // The cell is bound in Start, which has not run when Open returns, so a step has to come
    // before the checks.
    stepper.Step(1);  // the first showing binds the cell
    const auto* cell = reroll()->m_objRerollicon->GetComponent<csItemshortcut>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->ITEMINDEX, 8);
    EXPECT_EQ(cell->COUNT, 250);
    ASSERT_TRUE(Press(reroll(), "Rerollicon"));
    EXPECT_EQ(navigator.itempopups, std::vector<int32_t>{8});
}

TEST_F(Rerollparts, APartWithoutOpenStatsCannotBeRerolled) {
    Open(Part(7));
    ASSERT_TRUE(Press(reroll(), "Confirm"));
    EXPECT_EQ(Popups(),
              std::vector<std::string>{csMessagePopup::GetEngmessage(csRerollparts::kNoneIncludedText)});
    // All flags are 0, so OnClickConfirm stops at the popup before it sets the busy state or sends
    // anything.
    EXPECT_FALSE(reroll()->m_bRerolling);
}

TEST_F(Rerollparts, ASuccessIsStoredAndRevealedSlotBySlot) {
    Open(ThreeStats());
    Tap(1);
    ZGS_REROLL_PARTS_SUCC_U rec;
    // The reply carries the amount left, not the amount spent: the stored count goes from 250 to
    // 90.
    rec.m_arrMaterial[0] = ZGS_MYITEM{8, 90};
    rec.m_arrParts[0] = WithStats(Part(7, 2), {{14, 4, 5.f}, {4, 1, 35.f}, {2, 2, 8.f}});
    rec.m_iNewquestcount = {0, 0, 4, 0};
    Script(ZGSProtocol::ZGS_REROLL_PARTS, {testkit::Reply(ZGSProtocol::ZGS_REROLL_PARTS_SUCC_U, rec)});
    ASSERT_TRUE(Press(reroll(), "Confirm"));
    EXPECT_TRUE(reroll()->m_bRerolling);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_REROLL_PARTS));
    const auto asked = testkit::Asked<ZGS_REROLL_PARTS>(Sent(ZGSProtocol::ZGS_REROLL_PARTS)[0].m_arrPayload);
    ASSERT_TRUE(asked);
    const ZGS_REROLL_PARTS& sent = *asked;
    EXPECT_EQ(sent.m_iMypartsindex, 7);
    // Slot 1 was excluded by the tap and slots 3 and 4 are closed, so only 0 and 2 are flagged.
    EXPECT_EQ(sent.m_bytIsrerollstat, (std::array<uint8_t, 5>{1, 0, 1, 0, 0}));

    EXPECT_EQ(um->m_hashMyitems.at(8).m_iCount, 90);
    EXPECT_EQ(um->m_arrMyparts.back().m_arrOptionkinds[0], 14);
    EXPECT_EQ(um->m_iNewquestcount[2], 4);
    EXPECT_EQ(view->m_Partsdata.m_arrOptionkinds[0], 14);  // the detail redrew itself
    EXPECT_EQ(fleet->calls, (std::vector<std::string>{"RefereshMyteam", "ChangeLockParts"}));
    EXPECT_EQ(hub.questRefreshes, 1);
    EXPECT_EQ(Label(reroll(), "Stat0/Text"), "");  // emptied until revealed
    EXPECT_EQ(Label(reroll(), "Stat1/Text"), "<color=#00cb05>Armor +35</color>");

    // One frame, then per included slot a gauge and its stat 0.5 s later, then 0.5 s more.
    UseQuarterSteps();
    // The first step gets past the one-frame wait and places the gauge of slot 0; slot 2 has to
    // wait for its turn.
    stepper.Step();
    EXPECT_TRUE(Gauge(0));
    EXPECT_FALSE(Gauge(2));
    // Two quarter steps make up the 0.5 s. The stat of slot 0 and the gauge of slot 2 appear
    // together, because no wait lies between them.
    stepper.Step(2);
    EXPECT_EQ(Label(reroll(), "Stat0/Text"), "<color=#ff8a00>Crit +5%</color>");
    EXPECT_TRUE(Gauge(2));
    EXPECT_EQ(Label(reroll(), "Stat2/Text"), "");
    stepper.Step(2);
    EXPECT_EQ(Label(reroll(), "Stat2/Text"), "<color=#0081cb>Attack +8%</color>");
    // Both stats are out, but the closing 0.5 s still counts as busy.
    EXPECT_TRUE(reroll()->m_bRerolling);
    EXPECT_TRUE(Press(reroll(), "Exit"));
    EXPECT_TRUE(reroll()->gameObject()->activeSelf());  // busy: the exit waits
    stepper.Step(2);
    EXPECT_FALSE(reroll()->m_bRerolling);
    // The gauges are looked at one step after RemoveGauges has asked for their destruction.
    stepper.Step();
    EXPECT_FALSE(Gauge(0));
    EXPECT_FALSE(Gauge(2));
}

TEST_F(Rerollparts, EveryOtherAnswerEndsTheBusyState) {
    struct Case {
        const char* name;
        std::vector<PacketEntry> replies;
        std::vector<std::string> popups;
    } cases[] = {
        {"short of boost money",
         {testkit::Reply(ZGSProtocol::ZGS_REROLL_PARTS_FAIL_U, ZGS_REROLL_PARTS_FAIL_U{2})},
         {csMessagePopup::GetEngmessage(csRerollparts::kShortText)}},
        {"refused",
         {testkit::Reply(ZGSProtocol::ZGS_REROLL_PARTS_FAIL_U, ZGS_REROLL_PARTS_FAIL_U{5})},
         {csRerollparts::kFailText}},
        {"foreign", {testkit::Reply(ZGSProtocol::ZGS_LOCK_PARTS_SUCC_U, ZGS_LOCK_PARTS_SUCC_U{7, 1})}, {}},
        {"none", {}, {}},
    };
    // All cases share one screen, so a busy state left behind by one would make the next Confirm
    // return early and its request would be missing.
    Open(ThreeStats());
    Tap(2);
    // Counts the requests over all cases, as Settle is given the running total: 1 for the first
    // case, 4 for the last.
    size_t sent = 0;
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPopups();
        Script(ZGSProtocol::ZGS_REROLL_PARTS, std::move(c.replies));
        ASSERT_TRUE(Press(reroll(), "Confirm"));
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_REROLL_PARTS, ++sent));
        // A foreign reply and no reply at all bring no popup from this screen, yet they end the
        // busy state like a refusal.
        EXPECT_EQ(Popups(), c.popups);
        EXPECT_FALSE(reroll()->m_bRerolling);
        EXPECT_FALSE(Included(2));  // the toggles stay as the player left them
        EXPECT_EQ(um->m_hashMyitems.at(8).m_iCount, 250);
        EXPECT_EQ(um->m_arrMyparts.front().m_iUniqindex, 7);
    }
}

TEST_F(Rerollparts, CancelDuringTheRevealLeavesNoBusyStateBehind) {
    Open(ThreeStats());
    ZGS_REROLL_PARTS_SUCC_U rec;
    rec.m_arrMaterial[0] = ZGS_MYITEM{8, 150};
    rec.m_arrParts[0] = ThreeStats();
    Script(ZGSProtocol::ZGS_REROLL_PARTS, {testkit::Reply(ZGSProtocol::ZGS_REROLL_PARTS_SUCC_U, rec)});
    ASSERT_TRUE(Press(reroll(), "Confirm"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_REROLL_PARTS));
    stepper.Step();
    // Makes sure that the reveal is really under way, or Cancel would have nothing to cut short.
    ASSERT_TRUE(Gauge(0));
    ASSERT_TRUE(Press(reroll(), "Cancel"));
    EXPECT_FALSE(reroll()->gameObject()->activeSelf());
    stepper.Step();
    ASSERT_TRUE(Press(view, "Content/Reroll"));
    EXPECT_FALSE(reroll()->m_bRerolling);
    EXPECT_FALSE(Gauge(0));
    // A tap is ignored while the screen is busy, so the changed mark proves that the state was
    // cleared.
    Tap(0);
    EXPECT_FALSE(Included(0));  // the toggles answer again
}

}  // namespace
