// The dismantle screen and the single-part dialog: selection rules, the confirmation, and the
// DROP_PARTS replies (success, refusal, a foreign reply, none).
#include "game/screens/parts/csPartsdroplist.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/protocol/zgsParts.h"
#include "game/screens/parts/PartsTest.h"
#include "game/screens/parts/csDropparts.h"
#include "game/screens/parts/csPartsdropQuestion.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csPartsicon.h"

namespace {

using partstest::Part;

// A success reply whose values all differ: 12 material and 300 gold received against a new gold
// total of 5300, so a mix-up between amount and total fails a check.
ZGS_DROP_PARTS_SUCC_U Dropped(std::vector<int32_t> removed) {
    ZGS_DROP_PARTS_SUCC_U rec;
    rec.m_iRecvmaterial = 12;
    rec.m_iRecvgold = 300;
    rec.m_lGold = 5300;
    rec.m_iNewquestcount = {0, 2, 0, 0};
    // The count is read before the list is moved into the record; read afterwards, it would no
    // longer give the number of removed parts.
    rec.m_iCount = static_cast<int32_t>(removed.size());
    rec.m_iMypartsindex = std::move(removed);
    return rec;
}

// A payload that does not decode fails the test and yields an empty list, so the caller can still
// compare without touching a missing record.
std::vector<int32_t> SentParts(const testkit::FakeServer::Request& r) {
    const auto rec = testkit::Asked<ZGS_DROP_PARTS>(r.m_arrPayload);
    EXPECT_TRUE(rec);
    return rec ? rec->m_iMypartsindex : std::vector<int32_t>{};
}

// The counts the item-received popup shows, cell by cell.
std::vector<std::string> Received() {
    std::vector<std::string> out;
    eng::GameObject* popup = csItemrecvPopup::INSTANCE.get();
    eng::GameObject* row = popup ? popup->GetComponent<csItemrecvPopup>()->m_objItemlist.get() : nullptr;
    for (int i = 0; row && i < row->childCount(); ++i) {
        const eng::GameObject* count = row->GetChild(i)->GetChild(0);
        const auto* text = count ? count->GetChild(0)->GetComponent<eng::Text>() : nullptr;
        // A hidden or missing count gives an empty string instead of being skipped, which keeps
        // the results lined up with the cells. Without a popup the list is empty.
        out.push_back(text && count->activeSelf() ? text->text() : "");
    }
    return out;
}

// Opens the screen on six parts that cover each reason for being blocked, and starts the tests
// from a finished grid.
class Partsdroplist : public partstest::PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        // 1 and 6 free, 2 locked, 3 in fleet team 2, 4 in the solo arena team only, 5 in the
        // third three-on-three team only.
        um->m_arrMyparts = {Part(1), Part(2, 1, 4001, 1), Part(3), Part(4), Part(5), Part(6)};
        // Three different slots are used, so a search that looked only at the first slot of a team
        // would miss parts 3 and 5.
        um->m_Myteams[1].m_iPartsids[2] = 3;
        um->m_Pvpsoloteam.m_iPartsids[0] = 4;
        um->m_Pvpsoloteam.m_Parts[0] = Part(4);
        um->m_Pvp3on3team[2].m_iPartsids[1] = 5;
        drop = Open<csPartsdroplist>(csPartsdroplist::kTemplatePath);
        drop->InitPartslist();
        // The build waits a frame before it places anything, so the grid cannot be used straight
        // after InitPartslist.
        ASSERT_TRUE(StepUntil([&] { return drop->FindPlacedIcon(6) != nullptr; }));
    }
    // A failed ASSERT_TRUE leaves only this helper: the test is marked failed but carries on, and
    // the number printed tells which tap it was.
    void Tap(int32_t uniq) { ASSERT_TRUE(Press(drop->FindPlacedIcon(uniq), "")) << uniq; }
    csPartsdroplist* drop = nullptr;
};

// A dismantle empties the part's slots in every team kind, so a part flown in any team is blocked.
TEST_F(Partsdroplist, LockedPartsAndPartsOfAnyTeamCannotBeSelected) {
    // Each part is tapped once, so whatever is selected afterwards got there by a single toggle.
    for (const int32_t uniq : {1, 2, 3, 4, 5, 6}) Tap(uniq);
    std::vector<int32_t> selected;
    for (const csPartsicon* icon : drop->SelectedIcons())
        selected.push_back(icon->m_Mypartsdata.m_iUniqindex);
    EXPECT_EQ(selected, (std::vector<int32_t>{1, 6}));
    // Part 3 sits in m_Myteams[1], so the second mark is the one lit.
    EXPECT_TRUE(drop->FindPlacedIcon(3)->m_objTeamsets[1]->activeSelf());
    for (const int32_t arena : {4, 5}) {
        const csPartsicon* icon = drop->FindPlacedIcon(arena);
        // The arena parts are blocked through IsTeamsetting although none of the fleet marks is
        // lit.
        EXPECT_TRUE(icon->IsTeamsetting()) << arena;
        for (const auto& mark : icon->m_objTeamsets) EXPECT_FALSE(mark->activeSelf()) << arena;
    }
    EXPECT_TRUE(drop->FindPlacedIcon(2)->m_objLock2->activeSelf());
    Tap(6);  // a second tap clears the selection
    // Part 1 is the one left.
    EXPECT_EQ(drop->SelectedIcons().size(), 1u);
}

TEST_F(Partsdroplist, StartWithNothingSelectedOpensNothing) {
    ASSERT_TRUE(Press(drop, "Start"));
    EXPECT_FALSE(drop->m_Questionpopup->gameObject()->activeSelf());
}

TEST_F(Partsdroplist, TheQuestionShowsCopiesWithoutTheirSelection) {
    Tap(1);
    Tap(6);
    ASSERT_TRUE(Press(drop, "Start"));
    csPartsdropQuestion* q = drop->m_Questionpopup.get();
    ASSERT_TRUE(q->gameObject()->activeSelf());
    eng::GameObject* list = q->m_tfItemlist->gameObject();
    ASSERT_EQ(list->childCount(), 2);
    // The copies follow grid order, so the second one stands for part 6.
    const auto* copy = list->GetChild(1)->GetComponent<csPartsicon>();
    EXPECT_EQ(copy->m_Mypartsdata.m_iUniqindex, 6);
    // The icon it was copied from is still checked at this point.
    EXPECT_FALSE(copy->m_objSelected->activeSelf());
    EXPECT_FALSE(Press(list->GetChild(1), ""));  // copies take no taps
    ASSERT_TRUE(Press(q, "Cancel"));
    EXPECT_FALSE(q->gameObject()->activeSelf());
    // Neither opening the question nor cancelling it sends anything.
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_DROP_PARTS).empty());
}

TEST_F(Partsdroplist, ADismantleIsAppliedEverywhereAndShownInOrder) {
    // Item 8 is the boost money: the 30 owned here and the 12 received make the 42 checked below.
    um->m_hashMyitems[8] = ZGS_MYITEM{8, 30};
    Tap(1);
    Tap(6);
    // The server's list is what goes, wherever it sits: its arena slot empties too.
    Script(ZGSProtocol::ZGS_DROP_PARTS,
           {testkit::Reply(ZGSProtocol::ZGS_DROP_PARTS_SUCC_U, Dropped({1, 6, 4}))});
    ASSERT_TRUE(Press(drop, "Start"));
    ASSERT_TRUE(Press(drop->m_Questionpopup.get(), "OK"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_DROP_PARTS));
    // The request names only the two selected parts, while the reply also lists 4; the checks
    // below follow the reply.
    EXPECT_EQ(SentParts(Sent(ZGSProtocol::ZGS_DROP_PARTS).at(0)), (std::vector<int32_t>{1, 6}));
    EXPECT_EQ(um->MYGOLD(), 5300);
    EXPECT_EQ(um->m_hashMyitems.at(8).m_iCount, 42);
    // Six parts less 1, 6 and 4 leave 2, 3 and 5, so part 2 moves to the front.
    ASSERT_EQ(um->m_arrMyparts.size(), 3u);
    EXPECT_EQ(um->m_arrMyparts[0].m_iUniqindex, 2);
    EXPECT_EQ(um->m_Pvpsoloteam.m_iPartsids[0], 0);
    // The teams holding 5 and 3 keep them, as neither number is in the reply.
    EXPECT_EQ(um->m_Pvp3on3team[2].m_iPartsids[1], 5);
    EXPECT_EQ(um->m_Myteams[1].m_iPartsids[2], 3);
    EXPECT_EQ(Received(), (std::vector<std::string>{"300", "12"}));  // gold, then boost money
    EXPECT_EQ(um->m_iNewquestcount[1], 2);
    EXPECT_EQ(hub.questRefreshes, 1);
    EXPECT_FALSE(drop->gameObject()->activeSelf());
    // Popups holds message popups; the amounts went to the item-received popup instead.
    EXPECT_TRUE(Popups().empty());
}

TEST_F(Partsdroplist, RefusedForeignAndMissingRepliesLeaveEverything) {
    struct Case {
        const char* name;
        std::vector<PacketEntry> replies;
        std::vector<std::string> popups;
    } cases[] = {
        {"refused",
         {testkit::Reply(ZGSProtocol::ZGS_DROP_PARTS_FAIL_U, ZGS_DROP_PARTS_FAIL_U{})},
         {csPartsdroplist::kFailText}},
        {"foreign", {testkit::Reply(ZGSProtocol::ZGS_LOCK_PARTS_SUCC_U, ZGS_LOCK_PARTS_SUCC_U{1, 1})}, {}},
        {"none", {}, {}},
    };
    // Selected once for all three cases, which works only because no failing reply clears the
    // selection.
    Tap(1);
    size_t sent = 0;
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPopups();
        Script(ZGSProtocol::ZGS_DROP_PARTS, std::move(c.replies));
        // Starts the request directly, without going through the question.
        drop->ExcuteDropparts();
        // Requests add up over the loop, so the first case waits for one, the second for two and
        // the third for three.
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_DROP_PARTS, ++sent));
        EXPECT_EQ(Popups(), c.popups);
        EXPECT_EQ(um->m_arrMyparts.size(), 6u);
        EXPECT_TRUE(drop->gameObject()->activeSelf());
        EXPECT_EQ(drop->SelectedIcons().size(), 1u);  // the selection is kept
    }
}

TEST_F(Partsdroplist, ARemovedListTheDecoderRefusesChangesNothing) {
    // The writers clamp a count to its maximum; the server's bytes need not.
    PacketEntry reply =
        testkit::Reply(ZGSProtocol::ZGS_DROP_PARTS_SUCC_U, Dropped(std::vector<int32_t>(1000, 1)));
    // The two bytes are the low half of the count, lowest byte first: 0xE9 + 0x03 * 256 = 233 +
    // 768 = 1001.
    reply.m_arrPayload[40] = 0xE9;  // 1001 removed numbers
    reply.m_arrPayload[41] = 0x03;
    // One more four-byte number makes the payload as long as its count claims, so the reply is
    // refused for the count and not for being too short.
    reply.m_arrPayload.insert(reply.m_arrPayload.end(), {1, 0, 0, 0});
    Tap(1);
    Script(ZGSProtocol::ZGS_DROP_PARTS, {reply});
    drop->ExcuteDropparts();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_DROP_PARTS));
    EXPECT_EQ(Popups(), std::vector<std::string>{csPartsdroplist::kFailText});
    // The reply carried a total of 5300; none of it may be taken over when the list is refused.
    EXPECT_EQ(um->MYGOLD(), 0);
    EXPECT_EQ(um->m_arrMyparts.size(), 6u);
}

TEST_F(Partsdroplist, TheSinglePartDialogDismantlesItsPart) {
    auto* dialog = Open<csDropparts>(csDropparts::kTemplatePath);
    // Stands in for the screen that opened the dialog, which a success hides together with the
    // dialog.
    eng::GameObject* owner = eng::GameObject::Create("owner", canvas);
    Sprite("Images/UI/Parts/");
    Sprite("Images/UI/Mission/parts-03");
    dialog->InitDropparts(Part(3, 6, 4003), owner);
    EXPECT_EQ(dialog->m_imgTier->sprite()->name, "Images/UI/Parts/");  // tier 6 has no grade label
    EXPECT_EQ(dialog->m_imgShape->sprite()->name, "Images/UI/Mission/parts-03");
    // The server's list is not read: the dialog's own part is the one removed.
    Script(ZGSProtocol::ZGS_DROP_PARTS, {testkit::Reply(ZGSProtocol::ZGS_DROP_PARTS_SUCC_U, Dropped({}))});
    ASSERT_TRUE(Press(dialog, "Confirm"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_DROP_PARTS));
    EXPECT_EQ(SentParts(Sent(ZGSProtocol::ZGS_DROP_PARTS).at(0)), std::vector<int32_t>{3});
    // Only part 3 goes, although the reply's list is empty: six parts become five, and its slot in
    // the second fleet team is emptied.
    EXPECT_EQ(um->m_arrMyparts.size(), 5u);
    EXPECT_EQ(um->m_Myteams[1].m_iPartsids[2], 0);
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_FALSE(owner->activeSelf());
}

}  // namespace
