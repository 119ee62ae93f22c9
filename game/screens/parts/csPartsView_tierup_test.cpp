// The tier-up panel of the parts detail screen: which parts may be fed, choosing them by hand and
// automatically, and the TIERUP_PARTS replies with the success presentation.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Look.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/protocol/zgsParts.h"
#include "game/screens/parts/PartsTest.h"
#include "game/screens/parts/csPartsView.h"
#include "game/ui/csPartsicon.h"

namespace {

using partstest::Part;
using partstest::WithStats;

// Fixture for the tier-up panel. Part 50 is the one shown; the others are chosen so that each rule
// of the material list has a part that meets it and one that does not.
class PartsTierup : public partstest::PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        fleet = eng::GameObject::CreateUI("Fleet", canvas)->AddComponent<partstest::FleetRecorder>();
        fleet->gameObject()->SetActive(false);
        hub.fleet = fleet;
        // For part 50, parts 57, 51 and 56 can be fed. Part 54 is locked and 55 is in a team, so
        // both are listed but cannot be chosen. 53 has another tier; 52 and 59 have other part
        // indexes and appear only when the shape is not asked.
        um->m_arrMyparts = {
            Part(57, 2, 4001), Part(52, 2, 4002), Part(53, 3, 4001), Part(54, 2, 4001, 1), Part(55, 2, 4001),
            Part(50, 2, 4001), Part(51, 2, 4001), Part(56, 2, 4001), Part(59, 2, 4009),  // no valid shape
        };
        um->m_Pvp3on3team[1].m_iPartsids[2] = 55;  // flown in an arena team
    }
    // Opens part 50 with two stats and waits until each material icon sits in the grid. The icons
    // are placed a frame or more after the opening, so a test that pressed one earlier would run
    // ahead of the arranging.
    csPartsView* ShowPart() {
        view = static_cast<csPartsView*>(hub.ShowPartsView(
            eng::GameObject::CreateUI("Opener", canvas),
            WithStats(Part(50, 2, 4001), {{4, 1, 3.f}, {4, 1, 3.f}}), false, nullptr, 0, ""));
        EXPECT_TRUE(StepUntil([&] { return Placed() == view->m_lstMaterialicons.size(); }));
        return view;
    }
    // Walks rows, then cells, and adds up what the cells hold. Empty cells add nothing, so the sum
    // equals the length of the material list once the arranging is done.
    size_t Placed() const {
        size_t n = 0;
        const eng::GameObject* box = view->m_tfPartsparent->gameObject();
        for (int r = 0; r < box->childCount(); ++r) {
            for (int s = 0; s < box->GetChild(r)->childCount(); ++s)
                n += box->GetChild(r)->GetChild(s)->childCount();
        }
        return n;
    }
    std::vector<int32_t> Candidates() const {
        std::vector<int32_t> out;
        for (const auto& icon : view->m_lstMaterialicons) out.push_back(icon->m_Mypartsdata.m_iUniqindex);
        return out;
    }
    csPartsicon* Candidate(int32_t uniq) const {
        for (const auto& icon : view->m_lstMaterialicons) {
            if (icon->m_Mypartsdata.m_iUniqindex == uniq) return icon.get();
        }
        return nullptr;
    }
    void Tap(int32_t uniq) const { ASSERT_TRUE(Press(Candidate(uniq), "")) << uniq; }
    // The part in each material slot (0: only the background).
    std::vector<int32_t> Slots() const {
        std::vector<int32_t> out;
        for (const auto& slot : view->m_objUsepartsicons) {
            // Child 0 is the slot's background; a copy of a chosen part can only be child 1.
            const eng::GameObject* copy = slot->GetChild(1);
            out.push_back(copy ? copy->GetComponent<csPartsicon>()->m_Mypartsdata.m_iUniqindex : 0);
        }
        return out;
    }
    bool Ready() const { return Shown(view, "Content/Partslistpan/Tierup/enable"); }

    partstest::FleetRecorder* fleet = nullptr;
    csPartsView* view = nullptr;
};

TEST_F(PartsTierup, CandidatesShareTheTierAndWhereTheTierAsksTheShape) {
    // Without the shape rule 52 and 59 join at the end, as their indexes 4002 and 4009 sort after
    // 4001. The five with 4001 keep the order of the owned list. Part 53 is out both times because
    // of its tier.
    struct Case {
        int32_t noshape;
        std::vector<int32_t> candidates;  // by parts row, equal rows in list order
    } cases[] = {{0, {57, 54, 55, 51, 56}}, {1, {57, 54, 55, 51, 56, 52, 59}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noshape);
        // The shape rule is read from row 2, the tier the part has now, while the number of
        // materials stands in row 3.
        Store().m_hashPartsTierinfos[2]->NOSHAPE = c.noshape;
        ShowPart();
        EXPECT_EQ(Candidates(), c.candidates);
        EXPECT_TRUE(Candidate(55)->m_objTeamset->activeSelf());
        // The list is built when the screen opens, so the next case needs a new screen to see its
        // changed row.
        eng::DestroyImmediate(view->gameObject());
    }
}

TEST_F(PartsTierup, ThePanelShowsTheSlotsTheNextTierNeeds) {
    // Row 3 is the tier to be reached. A count of 2 must show Use0 and Use1 and leave Use2 hidden.
    Store().m_hashPartsTierinfos[3]->NEEDTIERUPCOUNT = 2;
    ShowPart();
    ASSERT_TRUE(Press(view, "Content/Levelsup"));
    EXPECT_TRUE(Shown(view, "Content/Partslistpan"));
    EXPECT_FALSE(Shown(view, "Content/Statuspan"));
    EXPECT_TRUE(Shown(view, "Content/Status"));
    EXPECT_FALSE(Shown(view, "Content/Levelsup"));
    EXPECT_TRUE(Shown(view, "Content/Partslistpan/Use1"));
    EXPECT_FALSE(Shown(view, "Content/Partslistpan/Use2"));
    ASSERT_TRUE(Press(view, "Content/Status"));
    EXPECT_TRUE(Shown(view, "Content/Statuspan"));
    EXPECT_FALSE(Shown(view, "Content/Partslistpan/Use0"));
}

TEST_F(PartsTierup, ChoosingStopsAtTheCountAndUnchoosingFreesItsSlot) {
    // A fourth part that can be fed, needed to see that choosing stops at three.
    um->m_arrMyparts.push_back(Part(58, 2, 4001));
    ShowPart();
    ASSERT_TRUE(Press(view, "Content/Levelsup"));
    // This press and the next reach their icons and change nothing, so neither part turns up in
    // the slots below.
    Tap(54);  // locked
    Tap(55);  // in a team
    Tap(51);
    Tap(56);
    EXPECT_FALSE(Ready());
    Tap(57);
    EXPECT_TRUE(Ready());
    // The slots follow the order of the taps; the list itself has 57 before 51 and 56.
    EXPECT_EQ(Slots(), (std::vector<int32_t>{51, 56, 57, 0, 0}));
    Tap(58);  // a fourth: nothing
    EXPECT_FALSE(Candidate(58)->ISCHECK());
    Tap(56);
    EXPECT_FALSE(Candidate(56)->ISCHECK());
    // Taking out the middle part leaves its slot empty: 57 does not move up.
    EXPECT_EQ(Slots(), (std::vector<int32_t>{51, 0, 57, 0, 0}));
    EXPECT_FALSE(Ready());
    Tap(58);
    // The next choice fills the gap in slot 1 rather than the free slot behind 57.
    EXPECT_EQ(Slots(), (std::vector<int32_t>{51, 58, 57, 0, 0}));
    EXPECT_FALSE(Candidate(54)->ISCHECK());
    EXPECT_FALSE(Candidate(55)->ISCHECK());
}

TEST_F(PartsTierup, AutoselectPassesOverLockedAndTeamParts) {
    // Without 57 only 51 and 56 can be fed, one fewer than the three needed.
    std::erase_if(um->m_arrMyparts, [](const ZGS_MYPART& p) { return p.m_iUniqindex == 57; });
    ShowPart();
    ASSERT_TRUE(Press(view, "Content/Levelsup"));
    ASSERT_TRUE(Press(view, "Content/Partslistpan/Autoselect"));
    EXPECT_EQ(Slots(), (std::vector<int32_t>{51, 56, 0, 0, 0}));
    EXPECT_FALSE(Ready());  // two of three
    EXPECT_FALSE(Candidate(54)->ISCHECK());
    // The press may do no more than show a popup. The two steps after it would let a wrongly
    // started request go out.
    Press(view, "Content/Partslistpan/Tierup");
    stepper.Step(2);
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_TIERUP_PARTS).empty());
}

// The tier-up says what it waits for and what it did: its button counts the materials chosen, a
// press with too few says how many it needs, a top-tier part's level-up says it is at the top; and
// the slots keep their size, so choosing moves no button.
TEST_F(PartsTierup, TheTierupSaysWhatItNeedsAndChoosingMovesNoButton) {
    ShowPart();
    ASSERT_TRUE(Press(view, "Content/Levelsup"));
    EXPECT_EQ(Label(view, "Content/Partslistpan/Tierup/Text"), "Tier up (0 of 3 chosen)");
    EXPECT_EQ(Label(view, "Content/Partslistpan/Use0/Back/Text"), "Material 1");
    // The look is flushed before each reading of the position, so that both readings show the
    // layout as it stands then.
    eng::Look::Flush();
    const float at = view->m_btnTierupbutton->look().x;
    Tap(51);
    Tap(56);
    eng::Look::Flush();
    EXPECT_EQ(view->m_btnTierupbutton->look().x, at) << "the button stays where it was";
    EXPECT_FALSE(Shown(view, "Content/Partslistpan/Use0/Back/Text")) << "a filled slot shows its part";
    EXPECT_TRUE(Shown(view, "Content/Partslistpan/Use2/Back/Text"));
    EXPECT_EQ(Label(view, "Content/Partslistpan/Tierup/Text"), "Tier up (2 of 3 chosen)");
    ASSERT_TRUE(Press(view, "Content/Partslistpan/Tierup"));
    // The first number is the need and the second the marks counted at the press.
    EXPECT_EQ(Popups(), std::vector<std::string>{"Choose 3 materials of the same tier first: 2 chosen."});
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_TIERUP_PARTS).empty());
    ClearPopups();
    eng::DestroyImmediate(view->gameObject());

    // Opened through the hub, as ShowPart shows part 50. Tier 9 has no tier above it, so the press
    // must bring the top-tier words and leave the panel closed.
    view = static_cast<csPartsView*>(hub.ShowPartsView(eng::GameObject::CreateUI("Opener", canvas),
                                                       Part(60, 9, 4001), false, nullptr, 0, ""));
    ASSERT_TRUE(Press(view, "Content/Levelsup"));
    EXPECT_EQ(Popups(), std::vector<std::string>{csPartsView::kTopTierText});
    EXPECT_FALSE(Shown(view, "Content/Partslistpan"));
}

TEST_F(PartsTierup, ASuccessFeedsThePartsAndRevealsTheNewStat) {
    // The closing popup takes the part's name from this row.
    Store().m_hashPartses[4001]->NAME = "Engine";
    ShowPart();
    ASSERT_TRUE(Press(view, "Content/Levelsup"));
    ASSERT_TRUE(Press(view, "Content/Partslistpan/Autoselect"));
    ASSERT_TRUE(Ready());
    ZGS_TIERUP_PARTS_SUCC_U rec;
    // The reply brings the whole new record: tier 3, the two stats it had and a third one, which
    // the screen reveals with a delay.
    rec.m_arrParts[0] = WithStats(Part(50, 3, 4001), {{4, 1, 3.f}, {4, 1, 3.f}, {2, 4, 9.f}});
    rec.m_iMaterialcount = 3;
    rec.m_iMaterials = {57, 51, 56};
    Script(ZGSProtocol::ZGS_TIERUP_PARTS, {testkit::Reply(ZGSProtocol::ZGS_TIERUP_PARTS_SUCC_U, rec)});
    ASSERT_TRUE(Press(view, "Content/Partslistpan/Tierup"));
    // Read before any frame runs: the press itself must already block the screen and the lock
    // toggle, or a second press could start another request.
    EXPECT_TRUE(view->m_bRequesting);
    EXPECT_FALSE(view->m_tglLock->interactable());
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_TIERUP_PARTS));
    const auto asked = testkit::Asked<ZGS_TIERUP_PARTS>(Sent(ZGSProtocol::ZGS_TIERUP_PARTS)[0].m_arrPayload);
    ASSERT_TRUE(asked);
    const ZGS_TIERUP_PARTS& sent = *asked;
    EXPECT_EQ(sent.m_iMypartsindex, 50);
    // The materials are sent in the order of the list, not in that of their unique numbers.
    EXPECT_EQ(sent.m_iMaterials, (std::vector<int32_t>{57, 51, 56}));

    std::vector<int32_t> owned;
    for (const ZGS_MYPART& p : um->m_arrMyparts) owned.push_back(p.m_iUniqindex);
    // The three materials are gone. Part 50 stood before 59 and is now last, because its record
    // was replaced and moved to the end.
    EXPECT_EQ(owned, (std::vector<int32_t>{52, 53, 54, 55, 59, 50}));
    EXPECT_EQ(um->m_arrMyparts.back().m_arrTier[0], 3);
    EXPECT_EQ(fleet->calls, (std::vector<std::string>{"SetAllTeamsettings", "ReloadPartslist"}));

    // The presentation: nothing but the sort buttons answers until it ends.
    ASSERT_TRUE(Press(view, "Content/Exit"));
    EXPECT_TRUE(view->gameObject()->activeSelf());
    // The presentation must still run after 2.3 s and be over after 2.6 s, which brackets its
    // length without tying the test to one frame.
    stepper.RunFor(2.3f);
    EXPECT_TRUE(view->m_bRequesting);
    stepper.RunFor(0.3f);
    EXPECT_FALSE(view->m_bRequesting);
    EXPECT_TRUE(view->m_tglLock->interactable());
    EXPECT_EQ(view->m_Partsdata.m_arrTier[0], 3);
    // The presentation is art this client has not: the words say what it did.
    EXPECT_EQ(Popups(), std::vector<std::string>{"Tier up done: Engine is now tier 3."});
    EXPECT_TRUE(Shown(view, "Content/Statuspan/Stat1"));
    EXPECT_FALSE(Shown(view, "Content/Statuspan/Stat2"));  // tier 3 opens slot 2: revealed later
    stepper.RunFor(0.3f);
    // While the gauge runs, it is the only child of the third stat's text.
    EXPECT_EQ(view->m_strStatuses[2]->gameObject()->childCount(), 1);  // the gauge
    // By now 1.3 s have passed since the presentation was found over: the stat is shown, and one
    // more frame removes the gauge.
    stepper.RunFor(1.f);
    EXPECT_TRUE(Shown(view, "Content/Statuspan/Stat2"));
    EXPECT_EQ(Label(view, "Content/Statuspan/Stat2/Text"), "<color=#ff8a00>Attack +9.00%</color>");
    stepper.Step();
    EXPECT_EQ(view->m_strStatuses[2]->gameObject()->childCount(), 0);
}

TEST_F(PartsTierup, RefusedForeignAndMissingRepliesMakeTheScreenUsableAgain) {
    // A refusal brings the screen's own words. A foreign reply and a missing one bring none, yet
    // all three must release the screen.
    struct Case {
        const char* name;
        std::vector<PacketEntry> replies;
        std::vector<std::string> popups;
    } cases[] = {
        {"refused",
         {testkit::Reply(ZGSProtocol::ZGS_TIERUP_PARTS_FAIL_U, ZGS_TIERUP_PARTS_FAIL_U{1})},
         {csPartsView::kTierupFailText}},
        {"foreign", {testkit::Reply(ZGSProtocol::ZGS_LOCK_PARTS_FAIL_U, ZGS_LOCK_PARTS_FAIL_U{1})}, {}},
        {"none", {}, {}},
    };
    // One screen serves all the cases. Autoselect is pressed only once, so the later rounds can
    // send only if the failed ones kept the choice.
    ShowPart();
    ASSERT_TRUE(Press(view, "Content/Levelsup"));
    ASSERT_TRUE(Press(view, "Content/Partslistpan/Autoselect"));
    size_t sent = 0;
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPopups();
        Script(ZGSProtocol::ZGS_TIERUP_PARTS, std::move(c.replies));
        ASSERT_TRUE(Press(view, "Content/Partslistpan/Tierup"));
        // Requests add up over the rounds, so each round waits for one more than the last.
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_TIERUP_PARTS, ++sent));
        EXPECT_EQ(Popups(), c.popups);
        EXPECT_FALSE(view->m_bRequesting);
        EXPECT_TRUE(view->m_tglLock->interactable());
        EXPECT_EQ(Slots(), (std::vector<int32_t>{57, 51, 56, 0, 0}));  // the choices stay
        // All nine parts are still owned: without a success no material may be taken away.
        EXPECT_EQ(um->m_arrMyparts.size(), 9u);
    }
    // Exit does nothing while a request runs, so its working here shows that the last failure
    // ended the request.
    ASSERT_TRUE(Press(view, "Content/Exit"));
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(PartsTierup, TheNumberSortTurnsAndTheLevelSortKeepsTheOrder) {
    // Lets parts with the indexes 4002 and 4009 into the list. With 4001 alone all would compare
    // equal, and turning the sort would change nothing to be seen.
    Store().m_hashPartsTierinfos[2]->NOSHAPE = 1;
    ShowPart();
    ASSERT_TRUE(Press(view, "Content/Levelsup"));
    // The sort by number is selected from the start, so the first press already turns it to
    // descending. That brings 59, with the highest index, to the front.
    ASSERT_TRUE(Press(view, "Content/Partslistpan/Sortnumber"));
    ASSERT_TRUE(StepUntil([&] { return Candidates().front() == 59; }));
    EXPECT_FLOAT_EQ(view->m_imgDisableSorticons[0]->transform()->localEulerAngles().z, 270.f);
    // The other sort is selected, not turned. It finds all parts equal, and the stable sort keeps
    // 59 in front.
    ASSERT_TRUE(Press(view, "Content/Partslistpan/Sortlevel"));
    stepper.Step(2);
    EXPECT_EQ(Candidates().front(), 59);
    EXPECT_TRUE(Shown(view, "Content/Partslistpan/Sortlevel/Selected"));
    EXPECT_FALSE(Shown(view, "Content/Partslistpan/Sortnumber/Selected"));
}

}  // namespace
